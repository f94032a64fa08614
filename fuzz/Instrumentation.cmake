# Compiles every target of the fuzz configuration with libFuzzer's coverage hooks and the address
# and undefined-behaviour sanitizers, so that the engine and the reference model that the fuzzers
# link report what the fuzzers reach.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LETTERSTAT_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++-14)")
endif()
if(LETTERSTAT_GUI)
    message(FATAL_ERROR "LETTERSTAT_FUZZ builds no window: configure with -DLETTERSTAT_GUI=OFF")
endif()

option(LETTERSTAT_FUZZ_COVERAGE "Add source-based coverage to the fuzz configuration" OFF)

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(LETTERSTAT_FUZZ_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
endif()
