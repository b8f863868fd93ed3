# The pictures the game shows of its own sites (each level's goal, in its briefing), drawn at build
# time by the game itself from the scene files in assets/pictures: `sitework --render-picture`,
# through tools/pictures/render_picture.py, which keeps each render in a cache shared by every
# build folder. The browser's program can't draw them at build time, so its build takes the ones a
# desktop build drew (tools/web.sh builds build/debug first and names its folder here).
file(GLOB picture_scenes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.yaml)
# The size they are drawn at: larger than the briefing shows them at 1280x720 (384x216), so that
# they stay sharp on larger and denser screens; the renderer makes the smaller sizes from it.
set(SW_PICTURE_SIZE 640x360)
set(SW_RENDERED_PICTURE_FILES)
if(EMSCRIPTEN)
  set(SW_RENDERED_PICTURES_DIR "" CACHE PATH "The pictures a desktop build drew (its rendered-pictures folder)")
  if(NOT IS_DIRECTORY "${SW_RENDERED_PICTURES_DIR}")
    message(FATAL_ERROR "The browser build needs the pictures a desktop build drew: -DSW_RENDERED_PICTURES_DIR=build/debug/rendered-pictures (tools/web.sh passes it)")
  endif()
  foreach(scene IN LISTS picture_scenes)
    get_filename_component(name ${scene} NAME_WE)
    list(APPEND SW_RENDERED_PICTURE_FILES ${SW_RENDERED_PICTURES_DIR}/${name}.png)
  endforeach()
  return()
endif()

sw_render_cache(SW_PICTURE_CACHE rendered-pictures "Where the pictures drawn at build time are kept between builds")
set(SW_RENDERED_PICTURES_DIR ${CMAKE_BINARY_DIR}/rendered-pictures CACHE INTERNAL "The pictures drawn at build time")
set(render_picture ${CMAKE_SOURCE_DIR}/tools/pictures/render_picture.py)
# Whatever a picture may name: the script hashes what each one does name, so that a render only
# happens when something it shows has changed.
file(GLOB_RECURSE picture_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/templates/*.yaml ${CMAKE_SOURCE_DIR}/assets/animations/*.yaml
  ${CMAKE_SOURCE_DIR}/assets/animators/*.yaml)
foreach(scene IN LISTS picture_scenes)
  get_filename_component(name ${scene} NAME_WE)
  set(png ${SW_RENDERED_PICTURES_DIR}/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${Python3_EXECUTABLE} ${render_picture} $<TARGET_FILE:sitework> ${scene} ${png} --size ${SW_PICTURE_SIZE}
            --assets ${CMAKE_SOURCE_DIR}/assets --sources ${CMAKE_SOURCE_DIR}/src --cache ${SW_PICTURE_CACHE}
    DEPENDS sitework ${scene} ${picture_inputs} ${render_picture} ${CMAKE_SOURCE_DIR}/tools/audio/render_cache.py
    COMMENT "Drawing the picture: ${name}"
    VERBATIM)
  list(APPEND SW_RENDERED_PICTURE_FILES ${png})
endforeach()
add_custom_target(sw_rendered_pictures ALL DEPENDS ${SW_RENDERED_PICTURE_FILES})
install(DIRECTORY ${SW_RENDERED_PICTURES_DIR}/ DESTINATION ${SW_INSTALL_ASSETS_DIR}/rendered-pictures)
