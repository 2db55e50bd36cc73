# The browser build, configured with emcmake into its own build folder (scripts/web.sh):
# the four programs as WebAssembly beside their JavaScript loaders, and glyphtool as a
# module for the theme panel. The native build never reads this file.
#
# The font converter runs at build time, so it must be a program of the build machine:
# GLYPH_PSF_TO_CPP names one built natively.
set(GLYPH_PSF_TO_CPP "" CACHE FILEPATH "psf_to_cpp built for the build machine")
if(NOT GLYPH_PSF_TO_CPP)
  message(FATAL_ERROR "the browser build needs -DGLYPH_PSF_TO_CPP=<native psf_to_cpp> (scripts/web.sh)")
endif()

# The programs block in their loops; with ASYNCIFY a sleep of the host returns to the
# browser and resumes there. The runner ends a program by throwing, hence exceptions.
add_compile_options(-fexceptions)
add_link_options(
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")

add_subdirectory(base)
add_subdirectory(shape)
add_subdirectory(files)
add_subdirectory(font)
add_subdirectory(platform)
add_subdirectory(editor)
add_subdirectory(demos/tessaly)
add_subdirectory(demos/varnimo)
add_subdirectory(demos/orbanet)
# glyphtool for the theme panel's page, which alone loads it.
add_subdirectory(tools/glyphtool)
