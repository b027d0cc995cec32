# Warnings and sanitizers for every target of the project (not for imported ones).
add_library(bruvelo_options INTERFACE)
target_compile_options(bruvelo_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 warns of overlapping copies inside std::string concatenation once it inlines at -O2: a known
# false positive of that compiler (its bug 105651), not a fault of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(bruvelo_options INTERFACE -Wno-restrict)
endif()
if(BRUVELO_WERROR)
  target_compile_options(bruvelo_options INTERFACE -Werror)
endif()
if(BRUVELO_SANITIZE)
  # Out-of-range float-to-integer conversions (a NaN or a huge value cast to int) are undefined too,
  # but not among what "undefined" checks by default.
  target_compile_options(bruvelo_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                   -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(bruvelo_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                -fno-sanitize-recover=all)
endif()
# The fuzz build: every library carries libFuzzer's coverage hooks and both sanitizers; the fuzz
# targets themselves link libFuzzer's driver.
if(BRUVELO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (cmake --preset fuzz)")
  endif()
  target_compile_options(bruvelo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                                                   -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(bruvelo_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                -fno-sanitize-recover=all)
endif()
target_include_directories(bruvelo_options INTERFACE ${PROJECT_SOURCE_DIR})
