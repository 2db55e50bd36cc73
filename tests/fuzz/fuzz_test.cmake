# glyph_fuzz_test(PROGRAM SEEDS SECONDS SOURCES ... LIBRARY lib FUZZED_LIBRARY lib)
# One fuzz test. With libFuzzer (GLYPH_FUZZ under clang: glyph_real_fuzzing) PROGRAM is a
# libFuzzer program linked with FUZZED_LIBRARY (the code again, built with the coverage the
# fuzzer steers by), and its ctest test fuzzes for SECONDS from the seed folder, new inputs
# going to the build tree, never into the seeds. Otherwise PROGRAM links LIBRARY and the
# replay main, and its test runs every seed once.
set(glyph_real_fuzzing OFF)
if(GLYPH_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(glyph_real_fuzzing ON)
  else()
    message(WARNING "GLYPH_FUZZ needs clang; the fuzz targets only replay their corpus")
  endif()
endif()

# glyph_fuzz_corpus_folders(VAR): the names of the folders in this folder's corpus/, one
# fuzz target each.
function(glyph_fuzz_corpus_folders var)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/corpus
       ${CMAKE_CURRENT_SOURCE_DIR}/corpus/*)
  set(folders)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${entry})
      list(APPEND folders ${entry})
    endif()
  endforeach()
  set(${var} ${folders} PARENT_SCOPE)
endfunction()

function(glyph_fuzz_test program seeds seconds)
  cmake_parse_arguments(fuzz "" "LIBRARY;FUZZED_LIBRARY" "SOURCES" ${ARGN})
  if(glyph_real_fuzzing)
    add_executable(${program} ${fuzz_SOURCES})
    target_compile_options(${program} PRIVATE -fsanitize=fuzzer)
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${program} PRIVATE ${fuzz_FUZZED_LIBRARY})
    set(found ${CMAKE_CURRENT_BINARY_DIR}/found/${program})
    set(artifacts ${CMAKE_CURRENT_BINARY_DIR}/artifacts/${program})
    file(MAKE_DIRECTORY ${found} ${artifacts})
    add_test(NAME ${program}
             COMMAND ${program} -max_total_time=${seconds} -timeout=30 -rss_limit_mb=1024 -print_final_stats=1
                     -artifact_prefix=${artifacts}/ ${found} ${seeds})
  else()
    add_executable(${program} ${fuzz_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    target_link_libraries(${program} PRIVATE ${fuzz_LIBRARY})
    add_test(NAME ${program} COMMAND ${program} ${seeds})
  endif()
endfunction()
