# Precompiled headers. The Qt and standard headers that nearly every file
# includes are parsed once a build instead of once a file: two sets, one for
# what links Qt's widgets and one for what links only Qt's core, each made by
# a target of its own and reused by every target of the tree that fits it.
# Targets without Qt (the engine, network play's core) get none and stay
# plain C++.
#
# climbfall_precompile_headers() at the end of the top-level CMakeLists.txt
# gives each target its set; a target added later in a folder of the tree is
# found the same way, whoever adds it.

set(climbfall_pch_dir ${CMAKE_CURRENT_LIST_DIR})
set(climbfall_tests_dir ${PROJECT_SOURCE_DIR}/tests)

set(climbfall_pch_core_headers
  <QtCore/QtCore>
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(climbfall_pch_widgets_headers ${climbfall_pch_core_headers}
  <QtGui/QAction> <QtGui/QColor> <QtGui/QFont> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QPainter>
  <QtGui/QPixmap>
  <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QMenu> <QtWidgets/QMenuBar> <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QWidget>)

# climbfall_pch_sets(PREFIX): the two sets as targets climbfall_pch_PREFIXcore
# and climbfall_pch_PREFIXwidgets, made with the compile options of the
# folder that calls it. A folder whose targets compile otherwise (the tests)
# makes sets of its own: a header made with other options cannot be used.
function(climbfall_pch_sets prefix)
  foreach(set core widgets)
    set(target climbfall_pch_${prefix}${set})
    add_library(${target} OBJECT ${climbfall_pch_dir}/pch.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
      POSITION_INDEPENDENT_CODE ON)
    target_precompile_headers(${target} PRIVATE ${climbfall_pch_${set}_headers})
  endforeach()
  target_link_libraries(climbfall_pch_${prefix}core PRIVATE Qt6::Core)
  target_link_libraries(climbfall_pch_${prefix}widgets PRIVATE Qt6::Widgets)
endfunction()
climbfall_pch_sets("")

# Every target defined in `dir` and the folders below it.
function(_climbfall_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _climbfall_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` compiles against `wanted`: links it itself, or through
# the usage requirements of what it links (not what those link privately).
function(_climbfall_uses target wanted out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:" OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    if(linked)
      list(APPEND queue ${linked})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(climbfall_precompile_headers)
  _climbfall_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^climbfall_pch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    _climbfall_uses(${target} Qt6::Widgets widgets)
    _climbfall_uses(${target} Qt6::Core core)
    if(widgets)
      set(set widgets)
    elseif(core)
      set(set core)
    else()
      continue()
    endif()
    # The tests' own sets, where the tests' folder made them.
    get_target_property(dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX climbfall_tests_dir "${dir}" in_tests)
    if(in_tests AND TARGET climbfall_pch_test_${set})
      set(set test_${set})
    endif()
    message(VERBOSE "${target}: precompiled headers for Qt ${set}")
    target_precompile_headers(${target} REUSE_FROM climbfall_pch_${set})
    # Says so when a header cannot be used (other options than it was made
    # with), rather than quietly parsing everything again.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
