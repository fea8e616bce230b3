function(vornholm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    -Wno-missing-field-initializers)  # designated initializers leave the rest at their defaults
  if(VORNHOLM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
