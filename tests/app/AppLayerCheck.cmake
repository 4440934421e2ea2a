# The app layer's folders form layers, and an include may only point down:
#   shell/                    the main window and start-up: may include everything below
#   conversions/ calculator/  the modules: the base, and of another module only the calculator
#   tools/ preferences/       window's public header (calculator/Orvik.Calculator.h)
#   base/                     what every window uses: nothing from shell/ or a module
# and only the main window itself and main.cpp include shell/Main.h (the rest of the shell reaches
# it through base/Module.Host.h, as the modules do).
# Run as: cmake -DAPP_DIR=<the app folder> -P AppLayerCheck.cmake
cmake_minimum_required(VERSION 3.25)
set(Modules conversions calculator tools preferences)
set(ModulePublic "calculator/Orvik.Calculator.h")
file(GLOB_RECURSE Sources "${APP_DIR}/*.cpp" "${APP_DIR}/*.h")
set(Offences "")
foreach(Source IN LISTS Sources)
  file(RELATIVE_PATH Rel "${APP_DIR}" "${Source}")
  get_filename_component(Dir "${Rel}" DIRECTORY)
  file(STRINGS "${Source}" Lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\"")
  foreach(Line IN LISTS Lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" Included "${Line}")
    # An include names its folder below app/, or is a file beside the includer; anything else
    # comes from the engine or the controls.
    if(Included MATCHES "/")
      set(Target "${Included}")
    elseif(EXISTS "${APP_DIR}/${Dir}/${Included}" AND NOT Dir STREQUAL "")
      set(Target "${Dir}/${Included}")
    else()
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" TargetDir "${Target}")
    set(Why "")
    if(Target STREQUAL "shell/Main.h" AND NOT Rel MATCHES "^shell/Main\\.cpp$" AND NOT Rel STREQUAL "main.cpp")
      set(Why "only the main window and main.cpp include shell/Main.h (the rest use base/Module.Host.h)")
    elseif(Dir STREQUAL "base" AND NOT TargetDir STREQUAL "base")
      set(Why "the base includes nothing from ${TargetDir}/")
    elseif(Dir IN_LIST Modules AND TargetDir STREQUAL "shell")
      set(Why "a module includes nothing from shell/ (it reaches the main window through base/Module.Host.h)")
    elseif(Dir IN_LIST Modules AND TargetDir IN_LIST Modules AND NOT TargetDir STREQUAL Dir
           AND NOT Target IN_LIST ModulePublic)
      set(Why "a module includes another module only through ${ModulePublic}")
    endif()
    if(Why)
      list(APPEND Offences "${Rel} includes ${Target}: ${Why}")
    endif()
  endforeach()
endforeach()
if(Offences)
  list(JOIN Offences "\n  " Listed)
  message(FATAL_ERROR "Includes against the app's layers:\n  ${Listed}")
endif()
list(LENGTH Sources Count)
message(STATUS "${Count} app files checked: every include points down the layers")
