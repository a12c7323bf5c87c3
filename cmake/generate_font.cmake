# Turns a glyph data file (one line per code: "HH: rows...") into a C++ table.
# Called with -DINPUT=<txt> -DOUTPUT=<cpp> -DNAME=<symbol> -DROWS=<rows per glyph>.
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-Fa-f][0-9A-Fa-f]:")
list(LENGTH lines count)
if(NOT count EQUAL 256)
  message(FATAL_ERROR "${INPUT}: expected 256 glyphs, found ${count}")
endif()
set(body "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9A-Fa-f][0-9A-Fa-f]:[ \t]*" "" rows "${line}")
  string(REGEX MATCHALL "[0-9A-Fa-f][0-9A-Fa-f]" bytes "${rows}")
  list(LENGTH bytes n)
  if(NOT n EQUAL ROWS)
    message(FATAL_ERROR "${INPUT}: a glyph has ${n} rows, expected ${ROWS}: ${line}")
  endif()
  list(TRANSFORM bytes PREPEND "0x")
  list(JOIN bytes ", " joined)
  string(APPEND body "    {${joined}},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} at build time; do not edit.\n"
  "#include \"runtime/print/font.h\"\n\n"
  "namespace rt {\n\n"
  "const uint8_t ${NAME}[256][${ROWS}] = {\n${body}};\n\n"
  "}  // namespace rt\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
