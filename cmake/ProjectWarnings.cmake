# Warnings for our own targets only (never for third-party headers). CI builds with
# -DQOR_WERROR=ON, so that a new warning fails the build.
option(QOR_WERROR "Treat warnings in our own code as errors" OFF)
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                           $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                                           $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
                                           -Wno-unused-parameter
                                           $<$<BOOL:${QOR_WERROR}>:-Werror>)
endfunction()
