# The converter runner against the same ffmpeg command started directly. Included by
# bench/audio/CMakeLists.txt; the program lands beside the other benchmarks, where
# bench/run-all finds it.
add_executable(bench_converter_run ${CMAKE_CURRENT_LIST_DIR}/converter_run.cpp)
target_include_directories(bench_converter_run PRIVATE ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(bench_converter_run PRIVATE vl_platform_converter benchmark::benchmark)
vl_warnings(bench_converter_run)
vl_use_pch(bench_converter_run)
set_target_properties(bench_converter_run PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
