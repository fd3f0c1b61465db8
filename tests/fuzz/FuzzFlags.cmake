# The fuzz build (LEXORA_FUZZ): libFuzzer comes with clang only. Everything of this build is
# compiled with coverage instrumentation and the address and undefined-behaviour sanitizers;
# the fuzz targets of FuzzTargets.cmake link libFuzzer's main on top.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "LEXORA_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-14)")
endif()
if(LEXORA_SANITIZE)
  message(FATAL_ERROR "LEXORA_FUZZ already builds with the sanitizers; leave LEXORA_SANITIZE off")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
