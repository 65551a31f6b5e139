# The game's heap allocator. Unsanitized builds link mimalloc (Debian's libmimalloc-dev), which
# takes over malloc and free for the whole process: the game makes and drops many small objects
# every frame (shots, pickups, tweens, routines, strings of the interface) and the C library's
# allocator spends about a tenth of a headless run on them. Sanitized builds keep the C library's
# allocator, which the sanitizers replace with their own.
#
#   skyvolt_use_game_allocator(TARGET)   links the allocator into an executable
set(_skyvolt_sanitized OFF)
if(SKYVOLT_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(_skyvolt_sanitized ON)
endif()
if(_skyvolt_sanitized)
  set(_skyvolt_allocator_default OFF)
else()
  set(_skyvolt_allocator_default ON)
endif()
option(SKYVOLT_MIMALLOC "Link mimalloc as the heap allocator of the game and its benchmarks" ${_skyvolt_allocator_default})
if(SKYVOLT_MIMALLOC AND _skyvolt_sanitized)
  message(WARNING "SKYVOLT_MIMALLOC is ignored in a sanitized build: the sanitizers bring their own allocator")
  set(SKYVOLT_MIMALLOC OFF)
endif()
if(SKYVOLT_MIMALLOC)
  find_package(mimalloc CONFIG REQUIRED)
  message(STATUS "Heap allocator: mimalloc ${mimalloc_VERSION}")
else()
  message(STATUS "Heap allocator: the C library's")
endif()

function(skyvolt_use_game_allocator target)
  if(SKYVOLT_MIMALLOC)
    # Nothing calls mimalloc by name: it replaces malloc by coming first in the load order, so
    # the link must keep it even where the linker drops libraries no symbol was taken from.
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
  endif()
endfunction()
