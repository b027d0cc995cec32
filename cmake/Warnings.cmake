# Warnings and sanitizers for every target of the project (not for imported ones).
add_library(bruvelo_options INTERFACE)
target_compile_options(bruvelo_options INTERFACE -Wall -Wextra -Wpedantic)
if(BRUVELO_WERROR)
  target_compile_options(bruvelo_options INTERFACE -Werror)
endif()
if(BRUVELO_SANITIZE)
  target_compile_options(bruvelo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                   -fno-omit-frame-pointer)
  target_link_options(bruvelo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
target_include_directories(bruvelo_options INTERFACE ${PROJECT_SOURCE_DIR})
