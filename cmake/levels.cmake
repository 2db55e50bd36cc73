# Dependency levels: a library may use only libraries of a lower level, by linking and by
# including. glyph_levels(0 a b 1 c 2 d e) names each level's targets (targets not built
# are skipped); the configure step stops with a message naming the offending target, link
# or include when a target reaches into its own level or a higher one outside its own
# folder (the libraries of one folder may use each other).

function(glyph_levels)
  set(level "")
  set(targets "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^[0-9]+$")
      set(level ${item})
    elseif(TARGET ${item})
      set(level_of_${item} ${level})
      get_target_property(dir ${item} SOURCE_DIR)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
      set(folder_of_${item} ${folder})
      set(level_of_folder_${folder} ${level})
      list(APPEND targets ${item})
    endif()
  endforeach()

  foreach(target IN LISTS targets)
    set(own ${level_of_${target}})
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(DEFINED level_of_${link} AND NOT level_of_${link} LESS own
         AND NOT folder_of_${link} STREQUAL folder_of_${target})
        message(FATAL_ERROR "${target} (level ${own}) links ${link} (level ${level_of_${link}})")
      endif()
    endforeach()
    set(own_folder ${folder_of_${target}})
    # The folder's headers and the target's own sources: an executable's main.cpp beside a
    # library (editor/main.cpp includes the runner) is not part of it.
    file(GLOB sources ${PROJECT_SOURCE_DIR}/${own_folder}/*.h)
    get_target_property(target_sources ${target} SOURCES)
    if(NOT target_sources)
      set(target_sources "")  # a header-only library
    endif()
    foreach(source IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/${own_folder})
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} in_tree)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
      if(in_tree AND NOT generated)
        list(APPEND sources ${source})
      endif()
    endforeach()
    foreach(source IN LISTS sources)
      file(STRINGS ${source} includes REGEX "^#include \"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
        # The included file's own folder, exactly: folders nest (platform/hosts and
        # platform/hosts/sdl are two libraries of two levels), so no prefix match.
        get_filename_component(folder "${included}" DIRECTORY)
        if(DEFINED level_of_folder_${folder} AND NOT folder STREQUAL own_folder
           AND NOT level_of_folder_${folder} LESS own)
          message(FATAL_ERROR "${source} (level ${own}) includes ${included} (level ${level_of_folder_${folder}})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# glyph_keep_apart(FOLDER OTHER): no file anywhere under FOLDER includes one under OTHER,
# whatever the levels say (glyphtool and its tests never see the emulated PC, its hosts
# or the runner). The configure step stops naming the file and the include.
function(glyph_keep_apart folder other)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"${other}/")
    if(includes)
      message(FATAL_ERROR "${source} includes ${includes}: ${folder} is kept apart from ${other}")
    endif()
  endforeach()
endfunction()
