# The Qt headers that the program's windows read, precompiled once per build: parsing them is
# most of the time a window's source takes to compile (about 60 % of it), and there are some
# five hundred such sources between the windows and their tests. Two headers serve them, as
# a precompiled header is only read under the code-generation options it was made with: one
# for the program's Qt targets at the build's own level, one for the window tests, which
# compile at -O1 with the test framework.
#
# sarovan_use_qt_pch(<directory>) gives every target under <directory> that compiles against Qt
# Widgets, directly or through the program's own targets, the header that fits it. Targets that link no Qt keep
# what they had: the libraries and the Qt-free logic compile without it, so the sanitizer and
# fuzz builds never build it.

set(SAROVAN_QT_PCH_HEADERS
  <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox>
  <QCoreApplication> <QDialog> <QDir> <QElapsedTimer> <QEvent> <QFileDialog> <QFocusEvent>
  <QFontMetrics> <QFontMetricsF> <QFrame> <QGridLayout> <QGroupBox> <QGuiApplication>
  <QHBoxLayout> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget>
  <QMainWindow> <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent> <QObject> <QPainter> <QPixmap>
  <QPoint> <QPointer> <QPushButton> <QRadioButton> <QScreen> <QScrollBar> <QSlider> <QString>
  <QStyle> <QTextEdit> <QThread> <QTimer> <QToolButton> <QVBoxLayout> <QWidget> <QWindow>
  <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <vector>)

function(_sarovan_qt_pch_target name)
  set(source "${CMAKE_BINARY_DIR}/${name}.cpp")
  file(WRITE "${source}" "// Holds a precompiled header of the program's Qt windows.\n")
  add_library(${name} STATIC "${source}")
  sarovan_warnings(${name})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_compile_options(${name} PRIVATE -fPIC)
  # Widgets alone: the header is read only where the Qt modules it was made with are all
  # defined, and every Qt target of the program has Widgets.
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
endfunction()

_sarovan_qt_pch_target(sarovan_qt_pch)
target_precompile_headers(sarovan_qt_pch PRIVATE ${SAROVAN_QT_PCH_HEADERS})

_sarovan_qt_pch_target(sarovan_gtest_qt_pch)
target_compile_options(sarovan_gtest_qt_pch PRIVATE -O1)
target_link_libraries(sarovan_gtest_qt_pch PRIVATE GTest::gtest)
target_precompile_headers(sarovan_gtest_qt_pch PRIVATE <gtest/gtest.h> ${SAROVAN_QT_PCH_HEADERS})

# True when `target` compiles against Qt Widgets: it links the module itself, or links one of
# the program's targets that passes it on, at any depth. Only what a target links publicly
# reaches the targets that link it.
function(_sarovan_uses_qt_widgets target out)
  set(seen "")
  set(queue ${target})
  set(property LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(values ${current} ${property})
    set(property INTERFACE_LINK_LIBRARIES)
    if(NOT values)
      continue()
    endif()
    foreach(value IN LISTS values)
      if(value MATCHES "^Qt6::(Widgets|PrintSupport)$")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(value MATCHES "^tessaly_" AND TARGET ${value} AND NOT value IN_LIST seen)
        list(APPEND seen ${value})
        list(APPEND queue ${value})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Every target defined in `dir` and the folders below it.
function(sarovan_directory_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    sarovan_directory_targets("${subdirectory}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(sarovan_use_qt_pch dir)
  sarovan_directory_targets("${dir}" targets)
  list(REMOVE_ITEM targets sarovan_qt_pch sarovan_gtest_qt_pch)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(reused STREQUAL "sarovan_gtest_pch")
      set(pch sarovan_gtest_qt_pch)
    elseif(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
      # Executables of the program itself compile as position-independent executables, which
      # a header made for libraries does not serve; they are a handful of sources.
      set(pch sarovan_qt_pch)
    else()
      continue()
    endif()
    _sarovan_uses_qt_widgets(${target} uses_qt)
    if(uses_qt)
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${pch})
      add_dependencies(${target} ${pch})
    endif()
  endforeach()
endfunction()
