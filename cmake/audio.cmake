# The mixer, the audio device and the synthesised sound bank, plus their tests, benchmarks and
# the WAV export tool. Included by the top-level CMakeLists.txt.
set(TT_AUDIO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

find_package(SDL2 REQUIRED)
find_package(Threads REQUIRED)

file(GLOB TT_AUDIO_SYNTH_SOURCES CONFIGURE_DEPENDS ${TT_AUDIO_ROOT}/src/platform/audio/synth/*.cpp)
add_library(tt_audio STATIC
  ${TT_AUDIO_ROOT}/src/platform/audio/AudioClip.cpp
  ${TT_AUDIO_ROOT}/src/platform/audio/Mixer.cpp
  ${TT_AUDIO_ROOT}/src/platform/audio/AudioDevice.cpp
  ${TT_AUDIO_ROOT}/src/platform/audio/SoundBank.cpp
  ${TT_AUDIO_ROOT}/src/content/sounds/EffectBook.cpp
  ${TT_AUDIO_ROOT}/src/content/sounds/TuneBook.cpp
  ${TT_AUDIO_SYNTH_SOURCES})
target_include_directories(tt_audio PUBLIC ${TT_AUDIO_ROOT}/src)
target_compile_features(tt_audio PUBLIC cxx_std_20)
target_link_libraries(tt_audio PUBLIC SDL2::SDL2 Threads::Threads)

add_executable(tt_sound_export
  ${TT_AUDIO_ROOT}/tools/sound_export/main.cpp
  ${TT_AUDIO_ROOT}/tools/sound_export/WavWriter.cpp)
target_link_libraries(tt_sound_export PRIVATE tt_audio)

if(NOT DEFINED TT_BUILD_TESTS OR TT_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB TT_AUDIO_TEST_SOURCES CONFIGURE_DEPENDS ${TT_AUDIO_ROOT}/tests/platform/audio/*.cpp)
  add_executable(tt_audio_tests ${TT_AUDIO_TEST_SOURCES})
  target_link_libraries(tt_audio_tests PRIVATE tt_audio GTest::gtest GTest::gtest_main)
  gtest_discover_tests(tt_audio_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endif()

if(NOT DEFINED TT_BUILD_BENCH OR TT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  file(GLOB TT_AUDIO_BENCH_SOURCES CONFIGURE_DEPENDS ${TT_AUDIO_ROOT}/bench/audio/*.cpp)
  add_executable(tt_audio_bench ${TT_AUDIO_BENCH_SOURCES})
  target_link_libraries(tt_audio_bench PRIVATE tt_audio benchmark::benchmark benchmark::benchmark_main)
endif()
