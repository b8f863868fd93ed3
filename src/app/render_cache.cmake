# Where build-time renders are kept between builds, shared by every build folder: the user's cache
# ($XDG_CACHE_HOME, else ~/.cache) under sitework/KIND, unless VARIABLE names another folder.
function(sw_render_cache variable kind description)
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(default_cache $ENV{XDG_CACHE_HOME}/sitework/${kind})
  else()
    set(default_cache $ENV{HOME}/.cache/sitework/${kind})
  endif()
  set(${variable} ${default_cache} CACHE PATH "${description}")
endfunction()
