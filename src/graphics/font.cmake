# The dot font is drawn in data/8x8.glyphs and turned into 8x8.fon at build
# time; the committed data/8x8.fon (for installs and runs from the source
# tree) is checked against the generated one by the graphics tests.
add_executable(vaprix_fontgen ${CMAKE_CURRENT_LIST_DIR}/fontgen/vaprix_fontgen.cpp)
target_link_libraries(vaprix_fontgen PRIVATE vaprix_graphics)
set(VAPRIX_GENERATED_FONT ${PROJECT_BINARY_DIR}/data/8x8.fon)
add_custom_command(
  OUTPUT ${VAPRIX_GENERATED_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
  COMMAND vaprix_fontgen ${PROJECT_SOURCE_DIR}/data/8x8.glyphs ${VAPRIX_GENERATED_FONT}
  DEPENDS vaprix_fontgen ${PROJECT_SOURCE_DIR}/data/8x8.glyphs
  COMMENT "Generating 8x8.fon from 8x8.glyphs")
add_custom_target(vaprix_font ALL DEPENDS ${VAPRIX_GENERATED_FONT})
