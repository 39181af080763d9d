# Fails when a file of the engine (core, ai, store, table) includes a Qt header.
file(GLOB_RECURSE files "${ROOT}/src/core/*" "${ROOT}/src/ai/*" "${ROOT}/src/store/*" "${ROOT}/src/table/*")
foreach(file ${files})
  file(STRINGS "${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt)")
  if(hits)
    message(FATAL_ERROR "${file} includes Qt: ${hits}")
  endif()
endforeach()
