# Fails when a source file includes a header of a folder above its own layer, or when a file below
# the Qt side includes a Qt header. The layers point one way:
#   core <- {ai, store, table} <- game <- session <- {net, ui, tools, bench} <- app
# session is the hosted table in plain C++; net its server and client over Qt Network.
# The picture-sheet tool (tools/pictures) draws with ui, so it stands beside app.
# Run as: cmake -DROOT=<source folder> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_core core)
set(allowed_ai core ai)
set(allowed_store core store)
set(allowed_table core table)
set(allowed_game core ai store table game)
set(allowed_session core ai store table game session)
set(allowed_ui core ai store table game ui)
set(allowed_app core ai store table game ui app)
set(allowed_tools core ai store table game session sim headless)
set(allowed_picture_tools core ai store table game ui)
set(allowed_bench core ai store table game session headless)
set(allowed_bench_ui core ai store table game ui)  # benchmarks of the window
set(allowed_fuzz core store session)
set(qt_free core ai store table game session tools bench fuzz)

set(project_folders core ai store table game session ui app sim headless)
set(failures "")

function(check_folder layer folder)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  if(layer STREQUAL "tools")
    list(FILTER files EXCLUDE REGEX "/tools/pictures/")
  endif()
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(target IN_LIST project_folders AND NOT target IN_LIST allowed_${layer})
          string(APPEND failures "${file} (${layer}) includes ${target}: ${line}\n")
        endif()
      endif()
      if(layer IN_LIST qt_free AND line MATCHES "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt)")
        string(APPEND failures "${file} (${layer}) includes Qt: ${line}\n")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(layer core ai store table game session ui app)
  check_folder(${layer} "src/${layer}")
endforeach()
check_folder(tools tools)
check_folder(picture_tools tools/pictures)
check_folder(bench bench)
check_folder(bench_ui bench_ui)
check_folder(fuzz fuzz)

if(failures)
  message(FATAL_ERROR "Includes against the layers:\n${failures}")
endif()
