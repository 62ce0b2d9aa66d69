# Turns a text file into a C++ source that returns the text, so the program carries
# its shipped data without reading anything from the source tree at run time.
# Inputs: IN (text file), OUT (source to write), FUNCTION (qualified function name),
# HEADER (header that declares the function).
file(READ "${IN}" text)
if(text MATCHES "\\)embedded\"")
  message(FATAL_ERROR "${IN} holds the raw-string delimiter )embedded\"")
endif()
string(REGEX MATCH "^(.*)::([^:]+)$" _ "${FUNCTION}")
set(ns "${CMAKE_MATCH_1}")
set(fn "${CMAKE_MATCH_2}")
set(content "// Made by the build from ${IN}; edit that file instead.\n")
string(APPEND content "#include \"${HEADER}\"\n\nnamespace ${ns} {\n\n")
string(APPEND content "std::string_view ${fn}() {\n")
string(APPEND content "  static constexpr char kText[] = R\"embedded(${text})embedded\";\n")
string(APPEND content "  return {kText, sizeof kText - 1};\n}\n\n}  // namespace ${ns}\n")
file(WRITE "${OUT}.tmp" "${content}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
