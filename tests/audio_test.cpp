// Sound playback on numbered channels: which channel a play takes, when it ends on the silent mixer's
// clock, what its completion says, pause and volume, handles that went stale, shared and missing
// sounds, the name resolver, and one run through the real SDL mixer.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/audio/Audio.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

using namespace platform;
using testing_rig::TempFolder;

/// Audio on the silent mixer, over a folder of test sounds; the clock moves only when the test says.
struct SilentAudio {
  // Members are destroyed in reverse order, so the folder, clock and log stay alive until `audio`,
  // which uses them, is gone.
  TempFolder folder;
  FrameTime time;
  Log log;
  std::unique_ptr<Audio> audio;
  // Completions reach a callback while its owner lives; resetting the owner silences them.
  Lifetime owner = makeLifetime();
  std::vector<AudioCompletion> completions;

  SilentAudio() {
    log.setEcho(false);
    audio = std::make_unique<Audio>(makeSilentMixer(Audio::kChannels, time), log, folder.path().string());
  }
  /// A sound file of `ms` in the asset folder, loaded as a stream of its own.
  SoundPtr sound(const std::string& name, int ms) {
    // The file has to be on disk before loadStream looks for it. Using the same name twice
    // overwrites the file but gives a second, separate sound.
    testing_rig::writeWav(folder.path() / name, ms);
    return audio->loadStream(name);
  }
  /// Options whose completion is recorded in `completions`.
  PlayOptions recorded(PlayOptions o = {}) {
    // The callback captures this fixture, so the fixture must stay where it is while its sounds
    // play. Other options passed in, such as a channel or loops, are kept.
    o.onComplete = [this](const AudioCompletion& c) { completions.push_back(c); };
    o.owner = owner;
    return o;
  }
  /// Moves the clock to `ms` and runs the completion phase.
  void at(double ms) {
    // Takes a moment on the clock and not a step: at(40) followed by at(60) moves on by 20 ms. The
    // time is set before update(), which uses it to decide what has ended.
    time.now = ms;
    ++time.frame;
    audio->update();
  }
};

TEST(Audio, PlayWithoutAChannelTakesTheLowestFreeOne) {
  SilentAudio a;
  auto s = a.sound("beep.wav", 100);
  const Channel first = a.audio->play(s);
  const Channel second = a.audio->play(s);
  PlayOptions on5;
  on5.channel = 5;
  // Taking channel 5 by hand leaves 3 and 4 free, so the next automatic play gets 3.
  EXPECT_EQ(a.audio->play(s, on5).number, 5);
  const Channel third = a.audio->play(s);
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(third.number, 3);

  // No update runs after the stop, which shows that the channel is free at once. With 1, 3 and 5
  // still busy, the next two plays get 2 and 4.
  a.audio->stop(second);
  EXPECT_EQ(a.audio->play(s).number, 2) << "a channel freed by stop is the lowest free one again";
  EXPECT_EQ(a.audio->play(s).number, 4) << "a channel taken explicitly is not free";
}

TEST(Audio, AnExplicitChannelReplacesWhatPlaysThere) {
  SilentAudio a;
  auto music = a.sound("music.wav", 1000);
  auto jingle = a.sound("jingle.wav", 100);
  PlayOptions on3 = a.recorded();
  on3.channel = 3;
  // Endless, so being replaced is the one way this sound can end here.
  on3.loops = -1;
  const Channel old = a.audio->play(music, on3);
  PlayOptions again;
  again.channel = 3;
  const Channel now = a.audio->play(jingle, again);

  EXPECT_EQ(now.number, 3);
  // Both handles carry the number 3. The generation is what tells the old play from the new one.
  EXPECT_NE(now.generation, old.generation);
  EXPECT_EQ(a.audio->inspect(3).sound, "jingle.wav");
  // The new play starts from its own options and does not inherit the endless loop of the sound it
  // replaced.
  EXPECT_EQ(a.audio->inspect(3).loops, 0);
  EXPECT_TRUE(a.completions.empty()) << "completions arrive in the completion phase, not inside play";
  a.at(10);
  ASSERT_EQ(a.completions.size(), 1u);
  EXPECT_EQ(a.completions[0].channel, old);
  EXPECT_FALSE(a.completions[0].completed) << "a replaced sound did not play to its end";

  // The number in this handle is in use again, so stop has to compare generations before it
  // touches the channel.
  a.audio->stop(old);
  EXPECT_TRUE(a.audio->isPlaying(now)) << "the replaced play's handle must not stop its successor";
}

TEST(Audio, ASoundReplacedOnItsChannelCompletesAsItReallyEnded) {
  struct ReplaceCase {
    const char* why;
    double replacedAt;  ///< ms into a 100 ms sound, before the completion phase has run
    bool paused;
    bool completed;
  };
  // The end counts as reached when the elapsed time equals the length: at exactly 100 ms the 100
  // ms sound is complete, at 60 ms it is not.
  constexpr ReplaceCase kReplaced[] = {
      {"replaced while it plays: stopped", 60, false, false},
      {"replaced while paused: stopped", 200, true, false},
      {"replaced in the frame it played to its end: completed", 100, false, true},
      {"replaced after its end, not yet noticed: completed", 150, false, true},
  };
  for (const auto& c : kReplaced) {
    SCOPED_TRACE(c.why);
    SilentAudio a;
    auto tone = a.sound("tone.wav", 100);
    PlayOptions on3 = a.recorded();
    on3.channel = 3;
    const Channel old = a.audio->play(tone, on3);
    a.at(30);
    // Pausing at 30 ms freezes the play with 70 ms to go. At 200 on the clock it is still
    // unfinished, so replacing it counts as stopping it.
    if (c.paused) a.audio->pause(old);
    // Sets the clock directly instead of through at(), which would run update() and notice the end
    // first. This way play() itself has to find out whether the old sound was over.
    a.time.now = c.replacedAt;  // the frame moves on; its completion phase comes later
    PlayOptions again;
    again.channel = 3;
    const Channel now = a.audio->play(tone, again);
    a.audio->update();
    ASSERT_EQ(a.completions.size(), 1u);
    EXPECT_EQ(a.completions[0].channel, old);
    EXPECT_EQ(a.completions[0].completed, c.completed);
    // The new sound began at the very moment update() looks at, so none of its 100 ms has passed.
    EXPECT_TRUE(a.audio->isPlaying(now)) << "the new sound plays on";
  }
}

TEST(Audio, ASoundEndsWhenItsTimeOnTheClockIsOver) {
  constexpr double kForever = std::numeric_limits<double>::infinity();
  struct LengthCase {
    const char* why;
    // Passes after the first one: a 250 ms sound with 2 loops plays three times and ends at 750
    // ms. -1 repeats without end.
    int loops;
    double duration;  // 0 for none
    double ends;
  };
  const LengthCase kLengths[] = {
      {"a plain sound plays once, for its own length", 0, 0, 250},
      {"loops count extra passes, not passes", 2, 0, 750},
      {"a duration cuts the sound short", 0, 100, 100},
      {"a duration cuts a looping sound too", -1, 600, 600},
      {"a duration longer than the sound does not stretch it", 0, 900, 250},
      {"loops -1 plays for ever", -1, 0, kForever},
  };
  for (const auto& c : kLengths) {
    SCOPED_TRACE(c.why);
    SilentAudio a;
    auto s = a.sound("tone.wav", 250);
    a.at(1000);  // the play starts at the clock's time, not at zero
    PlayOptions o = a.recorded();
    o.loops = c.loops;
    // A zero in the table means the option stays unset, so the row tests a play without any
    // duration.
    if (c.duration > 0) o.duration = c.duration;
    const Channel ch = a.audio->play(s, o);
    ASSERT_EQ(ch.number, 1);

    // One millisecond before the expected end, so an end that comes too early is caught. The
    // endless case looks 10,000,000 ms ahead instead, close to three hours.
    const double lastBusy = std::isinf(c.ends) ? 1e7 : c.ends - 1;
    a.at(1000 + lastBusy);
    EXPECT_TRUE(a.audio->isPlaying(ch));
    EXPECT_TRUE(a.completions.empty());
    // An endless sound has no end to check, so its case stops here.
    if (std::isinf(c.ends)) continue;

    a.at(1000 + c.ends);
    EXPECT_FALSE(a.audio->isPlaying(ch));
    EXPECT_FALSE(a.audio->inspect(1).busy);
    ASSERT_EQ(a.completions.size(), 1u);
    EXPECT_EQ(a.completions[0].channel, ch);
    EXPECT_TRUE(a.completions[0].completed);
    // Runs another completion phase well after the end, to show that the finished play is not
    // reported again.
    a.at(1000 + c.ends + 500);
    EXPECT_EQ(a.completions.size(), 1u) << "a play completes once";
  }
}

TEST(Audio, StopCompletesWithCompletedFalseAndAGoneOwnerHearsNothing) {
  SilentAudio a;
  auto s = a.sound("tone.wav", 200);
  const Channel stopped = a.audio->play(s, a.recorded());

  // A second owner, separate from the fixture's, so that one listener can go away while the other
  // still hears its sound.
  Lifetime scene = makeLifetime();
  int sceneHeard = 0;
  PlayOptions sceneOptions;
  sceneOptions.onComplete = [&sceneHeard](const AudioCompletion&) { ++sceneHeard; };
  sceneOptions.owner = scene;
  a.audio->play(s, sceneOptions);

  a.audio->stop(stopped);
  // The stop has been asked for but is not announced until update() runs.
  EXPECT_TRUE(a.completions.empty());
  scene.reset();  // the scene is torn down before its sound ends
  // One update handles both sounds: the stopped one, and the 200 ms one of the scene, which has
  // run out by now.
  a.at(300);
  ASSERT_EQ(a.completions.size(), 1u);
  EXPECT_EQ(a.completions[0].channel, stopped);
  EXPECT_FALSE(a.completions[0].completed);
  EXPECT_EQ(sceneHeard, 0);
  EXPECT_FALSE(a.audio->inspect(2).busy) << "the dropped completion still frees its channel";
}

TEST(Audio, PausedTimeDoesNotCount) {
  SilentAudio a;
  auto s = a.sound("tone.wav", 100);
  const Channel ch = a.audio->play(s, a.recorded());
  a.at(40);
  a.audio->pause(ch);
  EXPECT_TRUE(a.audio->isPaused(ch));
  EXPECT_FALSE(a.audio->isPlaying(ch));
  EXPECT_TRUE(a.audio->inspect(1).paused);
  // 40 ms were played before the pause and 60 are left. Resumed at 5000, the sound must still play
  // at 5059 and end at 5060, however long the pause was.
  a.at(5000);
  EXPECT_TRUE(a.completions.empty()) << "a paused sound does not run out";
  a.audio->resume(ch);
  EXPECT_TRUE(a.audio->isPlaying(ch));
  a.at(5059);
  EXPECT_TRUE(a.completions.empty());
  a.at(5060);
  ASSERT_EQ(a.completions.size(), 1u);
  EXPECT_TRUE(a.completions[0].completed);
}

TEST(Audio, VolumeReadsBackAsSetPerChannelNumber) {
  SilentAudio a;
  auto s = a.sound("tone.wav", 100);
  // Volume belongs to the channel number and not to a play, so it can be set in advance and
  // outlives the sound.
  a.audio->setChannelVolume(1, 0.5);  // before anything plays there
  EXPECT_EQ(a.audio->channelVolume(1), 0.5);
  const Channel ch = a.audio->play(s);
  EXPECT_EQ(ch.number, 1);
  EXPECT_EQ(a.audio->volume(ch), 0.5) << "a play keeps the volume its channel was given";

  // The sum is not exactly 0.3 in a double, so the equality checks below fail if the value is
  // rounded on the way. As a level of 128 steps, 38.4 would become 38 and read back as 0.296875.
  a.audio->setVolume(ch, 0.1 + 0.2);
  EXPECT_EQ(a.audio->volume(ch), 0.1 + 0.2) << "the double itself, not a mixer level rounded to 1/128";
  EXPECT_EQ(a.audio->inspect(1).volume, 0.1 + 0.2);
  EXPECT_EQ(a.audio->channelVolume(2), 1.0) << "one channel's volume is not another's";

  // The sound lasts 100 ms, so the update at 200 ends it and frees its channel.
  a.at(200);  // the play is over: its handle is stale
  a.audio->setVolume(ch, 0.9);
  EXPECT_EQ(a.audio->channelVolume(1), 0.1 + 0.2) << "a stale handle sets nothing";
}

TEST(Audio, EmptyAndStaleHandlesDoNothing) {
  struct Call {
    const char* why;
    // A plain function pointer is enough, because none of the lambdas below captures anything.
    void (*call)(Audio&, Channel);
  };
  const Call kCalls[] = {
      {"stop on a bad handle must not stop every channel", [](Audio& au, Channel c) { au.stop(c); }},
      {"pause on a bad handle must not pause every channel", [](Audio& au, Channel c) { au.pause(c); }},
      {"release on a bad handle must not release anything", [](Audio& au, Channel c) { au.release(c); }},
      {"setVolume on a bad handle must not change a volume",
       [](Audio& au, Channel c) { au.setVolume(c, 0); }},
  };
  for (const auto& call : kCalls) {
    for (const bool stale : {false, true}) {
      SCOPED_TRACE(std::string(call.why) + (stale ? " (stale handle)" : " (empty handle)"));
      SilentAudio a;
      auto s = a.sound("tone.wav", 100);
      // Stays default-made for the empty case: a handle that names no play.
      Channel bad;
      if (stale) {
        // Builds a stale handle. The play takes channel 1 and is stopped, so the first of the
        // three live plays gets channel 1 again with a newer generation.
        bad = a.audio->play(s);  // channel 1, then over and the channel taken by the next play
        a.audio->stop(bad);
        a.at(1);
      }
      PlayOptions looping = a.recorded();
      // Endless sounds cannot run out during the check, so any that is no longer playing was
      // stopped by the bad handle.
      looping.loops = -1;
      std::vector<Channel> live;
      for (int i = 0; i < 3; ++i) live.push_back(a.audio->play(s, looping));
      if (stale) {
        ASSERT_EQ(live[0].number, bad.number);
        a.completions.clear();
      }
      call.call(*a.audio, bad);
      // The update brings out completions that a wrong stop would have queued; without it the
      // empty list below would prove little.
      a.at(50);
      for (const Channel& c : live) {
        EXPECT_TRUE(a.audio->isPlaying(c)) << "channel " << c.number;
        EXPECT_EQ(a.audio->volume(c), 1.0) << "channel " << c.number;
      }
      EXPECT_TRUE(a.completions.empty());
    }
  }
  SilentAudio a;  // a paused channel is not resumed by a bad handle either
  auto s = a.sound("tone.wav", 100);
  PlayOptions looping;
  looping.loops = -1;
  const Channel c = a.audio->play(s, looping);
  // resume gets its own check because it needs a paused channel; on a playing one a wrong resume
  // would not show.
  a.audio->pause(c);
  a.audio->resume(Channel{});
  // The right number with the wrong generation, the closest a bad handle can come to a good one.
  a.audio->resume(Channel{c.number, c.generation + 1});
  EXPECT_TRUE(a.audio->isPaused(c));
}

TEST(Audio, EventSoundsAreLoadedOncePerName) {
  SilentAudio a;
  testing_rig::writeWav(a.folder.path() / "click.wav", 50);
  // The file on disk is click.wav, so the name goes through the resolver here as well.
  const SoundPtr once = a.audio->loadSound("click.mp3");
  // Compares the pointers: the second request must return the very same object, not an equal one.
  EXPECT_EQ(a.audio->loadSound("click.mp3"), once);
  EXPECT_NE(a.audio->loadStream("click.mp3"), once) << "a stream is a sound of its own";
  EXPECT_EQ(once->duration(), 50);
  EXPECT_EQ(a.audio->play(once).number, 1);
  EXPECT_EQ(a.audio->play(once).number, 2) << "one shared sound plays on several channels";
}

TEST(Audio, AnUnreadableSoundPlaysNothingAndIsLoggedOnce) {
  struct BadFile {
    const char* why;
    const char* content;  // nullptr: no file at all
  };
  constexpr BadFile kBad[] = {
      {"a missing file", nullptr},
      {"a file that is not a sound", "this is not a sound file at all"},
      {"a RIFF header with nothing behind it", "RIFF\x24\x00\x00\x00WAVE"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.why);
    SilentAudio a;
    if (c.content) testing_rig::writeText(a.folder.path() / "broken.wav", c.content);
    const SoundPtr event = a.audio->loadSound("broken.mp3");
    const SoundPtr stream = a.audio->loadStream("broken.mp3");
    // The loaders return a sound marked as empty instead of a null pointer, so callers can hand
    // the result straight to play().
    ASSERT_TRUE(event && stream);
    EXPECT_TRUE(event->isEmpty());
    PlayOptions on4 = a.recorded();
    // Asks for a channel explicitly, to show that an empty sound does not occupy even the one it
    // was given.
    on4.channel = 4;
    EXPECT_EQ(a.audio->play(event), Channel{});
    EXPECT_EQ(a.audio->play(stream, on4), Channel{});
    for (int n = 1; n <= Audio::kChannels; ++n) EXPECT_FALSE(a.audio->inspect(n).busy) << "channel " << n;
    a.at(10);
    EXPECT_TRUE(a.completions.empty());
    // The bad file was loaded twice, as an event and as a stream, and played twice, yet one line
    // is logged. It carries the name the game used, so a missing file can be traced to its caller.
    ASSERT_EQ(a.log.lines().size(), 1u);
    EXPECT_NE(a.log.lines()[0].find("broken.mp3"), std::string::npos) << a.log.lines()[0];
  }
}

TEST(Audio, GameNamesResolveToTheFileOfTheSameStem) {
  struct ResolveCase {
    const char* why;
    const char* name;
    std::vector<const char*> files;
    const char* resolved;
  };
  // The last row shows the fallback: when no file has the stem, the result is the name as given,
  // inside the asset folder.
  const ResolveCase kNames[] = {
      {"an .mp3 name finds the generated .wav", "jump.mp3", {"jump.wav"}, "jump.wav"},
      {"a .wav name finds an .ogg of the same stem", "theme.wav", {"theme.ogg"}, "theme.ogg"},
      {"the file as named is found when it exists", "coin.mp3", {"coin.mp3"}, "coin.mp3"},
      {"a name in a folder stays in that folder", "sfx/hit.mp3", {"hit.wav", "sfx/hit.wav"}, "sfx/hit.wav"},
      {"a dot inside the stem is kept", "level.2.mp3", {"level.wav", "level.2.wav"}, "level.2.wav"},
      {"another stem is never taken", "boom.mp3", {"boom2.wav", "boo.wav"}, "boom.mp3"},
  };
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.why);
    SilentAudio a;
    for (const char* f : c.files) testing_rig::writeWav(a.folder.path() / f, 10);
    // The expected path is put together from the temporary folder, so the comparison covers the
    // folder as well as the file name.
    EXPECT_EQ(a.audio->resolve(c.name), a.folder / c.resolved);
  }
}

TEST(Audio, SeveralLoopingSoundsPlayTogetherAndInspectShowsThem) {
  SilentAudio a;
  PlayOptions looping;
  looping.loops = -1;
  const Channel music = a.audio->play(a.sound("music.wav", 300), looping);
  const Channel wind = a.audio->play(a.sound("wind.wav", 700), looping);
  PlayOptions thrice;
  // Two loops of a 100 ms bell are three passes, 300 ms in all, so channel 7 is free again long
  // before the clock reaches 60000.
  thrice.loops = 2;
  thrice.channel = 7;
  a.audio->play(a.sound("bell.wav", 100), thrice);
  // Set while the sound is playing, by channel number and without a handle; inspect must report it
  // for channel 2 and leave the others at 1.0.
  a.audio->setChannelVolume(2, 0.25);
  a.at(60000);

  struct Expect {
    int number;
    bool busy;
    const char* sound;
    int loops;
    double volume;
  };
  constexpr Expect kWhere[] = {
      {1, true, "music.wav", -1, 1.0},
      {2, true, "wind.wav", -1, 0.25},
      {3, false, "", 0, 1.0},
      {7, false, "", 0, 1.0},
  };
  for (const auto& e : kWhere) {
    SCOPED_TRACE("channel " + std::to_string(e.number));
    const auto s = a.audio->inspect(e.number);
    EXPECT_EQ(s.busy, e.busy);
    EXPECT_FALSE(s.paused);
    EXPECT_EQ(s.sound, e.sound);
    // The loop count is compared on busy channels; on a free one nothing is promised about it
    // here. The volume is checked on both kinds.
    if (e.busy) {
      EXPECT_EQ(s.loops, e.loops);
    }
    EXPECT_EQ(s.volume, e.volume);
  }
  EXPECT_TRUE(a.audio->isPlaying(music));
  EXPECT_TRUE(a.audio->isPlaying(wind));
}

TEST(Audio, TheRealMixerKeepsTheSameBookkeeping) {
  std::string error;
  auto device = openSdlMixer(Audio::kChannels, error);
  // A machine without sound output skips this test instead of failing it.
  if (!device) GTEST_SKIP() << "no audio device opens here: " << error;
  TempFolder folder;
  testing_rig::writeWav(folder.path() / "hum.wav", 500);
  testing_rig::writeText(folder.path() / "junk.wav", "not a sound");
  Log log;
  log.setEcho(false);
  Lifetime owner = makeLifetime();
  std::vector<AudioCompletion> completions;
  // Taken before the move below so that the test can still call the device directly. The object
  // then belongs to `audio`, so the reference is good until the inner block ends.
  MixerDevice& mixer = *device;
  {
    // Lives in a block of its own, so it and the device are gone before the log is counted, while
    // the owner, the log and the list of completions outlive it.
    Audio audio(std::move(device), log, folder.path().string());
    EXPECT_FALSE(audio.isSilent());
    const SoundPtr hum = audio.loadSound("hum.mp3");
    ASSERT_FALSE(hum->isEmpty());
    EXPECT_NEAR(hum->duration(), 500, 1) << "the length is read back from the decoded chunk";
    EXPECT_EQ(audio.play(audio.loadSound("junk.mp3")), Channel{});

    PlayOptions looping;
    // Endless, because this mixer runs in real time and a 500 ms sound could end by itself between
    // two checks.
    looping.loops = -1;
    looping.onComplete = [&completions](const AudioCompletion& c) { completions.push_back(c); };
    looping.owner = owner;
    const Channel a = audio.play(hum, looping);
    const Channel b = audio.play(hum, looping);
    ASSERT_EQ(a.number, 1);
    ASSERT_EQ(b.number, 2);

    // The SDL mixer reads channel -1 as "every channel": a bad handle must never get there.
    audio.stop(Channel{});
    audio.pause(Channel{});
    audio.setVolume(Channel{}, 0);
    // SDL_mixer counts channels from zero, so kChannels is one past the last, and -1 means all of
    // them. Passing either on could stop the two live sounds checked below.
    for (const int bad : {-1, Audio::kChannels}) {  // nor may the device, whoever calls it
      mixer.pause(bad);
      mixer.halt(bad);
    }
    audio.update();
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    EXPECT_TRUE(completions.empty());

    audio.setVolume(b, 0.3);
    EXPECT_EQ(audio.volume(b), 0.3);
    audio.pause(a);
    EXPECT_TRUE(audio.isPaused(a));
    audio.update();
    EXPECT_TRUE(audio.inspect(1).busy) << "a paused channel is still in use";
    audio.stop(b);
    // Just b is reported: a is paused, which must not be mistaken for having ended.
    audio.update();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].channel, b);
    EXPECT_FALSE(completions[0].completed);
    EXPECT_TRUE(audio.isPaused(a));
    // The paused sound still holds channel 1, so the lowest free one is 2, the channel b has left.
    EXPECT_EQ(audio.play(hum).number, 2);
  }
  EXPECT_EQ(log.lines().size(), 1u) << "only the junk file is logged";
}

}  // namespace

TEST(Audio, APlayTheMixerRefusesHandsOutNoChannelAndNoCompletion) {
  /// A mixer that takes nothing, as SDL2_mixer does when a play fails.
  struct RefusingMixer : MixerDevice {
    bool isSilent() const override { return true; }
    SoundPtr decode(const std::string&, const std::string& name, std::string&) override {
      // Gives a sound that is not empty and lasts 100 ms without reading any file, so play() gets
      // as far as start() and the refusal there is what is tested.
      return std::make_shared<Sound>(name, nullptr, 100);
    }
    // The refusal itself. Audio has to read this result before it marks the channel as busy or
    // keeps the completion.
    bool start(int, const Sound&, int, double, double) override { return false; }
    void pause(int) override {}
    void resume(int) override {}
    void halt(int) override {}
    void setVolume(int, double) override {}
    bool isActive(int) override { return false; }
  };
  Log log;
  log.setEcho(false);
  Audio audio(std::make_unique<RefusingMixer>(), log, ".");
  Lifetime owner = makeLifetime();
  int completions = 0;
  PlayOptions o;
  o.owner = owner;
  o.onComplete = [&](const AudioCompletion&) { ++completions; };
  EXPECT_EQ(audio.play(audio.loadStream("x.wav"), o), Channel{});
  // A completion kept by mistake for the refused play would be delivered in this phase.
  audio.update();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(audio.inspect(1).busy);
}

TEST(Audio, TheSilentMixerReadsALengthFromTheHeaderAndWhatThereIs) {
  SilentAudio a;
  testing_rig::writeWav(a.folder.path() / "whole.wav", 500);
  const SoundPtr whole = a.audio->loadStream("whole.wav");
  EXPECT_NEAR(whole->duration(), 500, 1);
  // The same file cut in the middle of its samples lasts as long as the samples that are left.
  const auto bytes = std::filesystem::file_size(a.folder.path() / "whole.wav");
  // Keeps the 44 bytes of header and half of the sample bytes. The header still claims the full
  // length, so a reader that trusted it would report 500 ms instead of 250.
  std::filesystem::resize_file(a.folder.path() / "whole.wav", 44 + (bytes - 44) / 2);
  // Loaded as a stream again, which makes a new sound and reads the shortened file instead of
  // handing back the earlier object.
  const SoundPtr cut = a.audio->loadStream("whole.wav");
  EXPECT_NEAR(cut->duration(), 250, 2);
}
