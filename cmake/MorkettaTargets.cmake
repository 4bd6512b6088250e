# Every library and program of the project, the game's and its tests' and
# benchmarks' alike, is made through these, so that each builds with the
# project's warnings.
set(MORKETTA_WARNINGS -Wall -Wextra -Wpedantic)

# morketta_add_library(name STATIC|OBJECT|MODULE [sources...])
function(morketta_add_library name kind)
  add_library(${name} ${kind} ${ARGN})
  target_compile_options(${name} PRIVATE ${MORKETTA_WARNINGS})
endfunction()

# morketta_add_executable(name [sources...])
function(morketta_add_executable name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${MORKETTA_WARNINGS})
endfunction()
