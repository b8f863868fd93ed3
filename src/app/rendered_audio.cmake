# The game's music and spoken lines, rendered at build time from files in the repository: the
# scores in assets/music (note data written by hand) by tools/audio/render_score.py, with
# FluidSynth and a General MIDI sound font from Debian; the lines in assets/voices by
# tools/audio/render_lines.py, with Flite (English) and eSpeak NG (German, French, Spanish); both through oggenc. Renders are kept in a cache
# shared by every build folder, so only a changed score or line costs a render.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(SW_FLUIDSYNTH fluidsynth REQUIRED)
find_program(SW_OGGENC oggenc REQUIRED)
find_program(SW_FLITE flite REQUIRED)
find_program(SW_ESPEAK espeak-ng REQUIRED)
set(SW_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The General MIDI sound font the music is rendered with")
if(NOT EXISTS ${SW_SOUNDFONT})
  message(FATAL_ERROR "No sound font at ${SW_SOUNDFONT}: tools/install-deps.sh installs timgm6mb-soundfont")
endif()
sw_render_cache(SW_AUDIO_CACHE rendered-audio "Where rendered music and voices are kept between builds")

# The game finds these beside its build; an install puts them under its assets' audio/.
set(SW_RENDERED_AUDIO_DIR ${CMAKE_BINARY_DIR}/audio CACHE INTERNAL "The rendered music and voices, for the tests")
set(render_score ${CMAKE_SOURCE_DIR}/tools/audio/render_score.py)
file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.score)
set(rendered)
foreach(score IN LISTS scores)
  get_filename_component(piece ${score} NAME_WE)
  set(ogg ${SW_RENDERED_AUDIO_DIR}/music/${piece}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${Python3_EXECUTABLE} ${render_score} ${score} ${ogg} --soundfont ${SW_SOUNDFONT} --cache ${SW_AUDIO_CACHE}
    DEPENDS ${score} ${render_score} ${CMAKE_SOURCE_DIR}/tools/audio/render_cache.py
    COMMENT "Rendering the music: ${piece}"
    VERBATIM)
  list(APPEND rendered ${ogg})
endforeach()
# One folder of lines per language: assets/voices/en.lines becomes audio/voices/en/ID.ogg.
set(render_lines ${CMAKE_SOURCE_DIR}/tools/audio/render_lines.py)
file(GLOB languages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/voices/*.lines)
foreach(lines IN LISTS languages)
  get_filename_component(language ${lines} NAME_WE)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/voices-${language}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${render_lines} ${lines} ${SW_RENDERED_AUDIO_DIR}/voices/${language}
            --cache ${SW_AUDIO_CACHE} --stamp ${stamp}
    DEPENDS ${lines} ${render_lines} ${CMAKE_SOURCE_DIR}/tools/audio/render_cache.py
    COMMENT "Rendering the spoken lines: ${language}"
    VERBATIM)
  list(APPEND rendered ${stamp})
endforeach()
add_custom_target(sw_rendered_audio ALL DEPENDS ${rendered})
install(DIRECTORY ${SW_RENDERED_AUDIO_DIR}/ DESTINATION ${SW_INSTALL_ASSETS_DIR}/audio)
