# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Reads the window's layout from main.ui, so the tools that look at the game
# from outside use the same numbers as the game itself: a change to the layout
# reaches them at the next configure.

# Sets <name>_X, _Y, _W and _H from the first geometry after the widget's name.
function(nocturo_ui_geometry ui name)
  string(FIND "${ui}" "name=\"${name}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "main.ui has no widget ${name}")
  endif()
  string(SUBSTRING "${ui}" ${at} -1 rest)
  if(NOT rest MATCHES "<rect><x>([0-9]+)</x><y>([0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height></rect>")
    message(FATAL_ERROR "main.ui: no geometry for ${name}")
  endif()
  set(${name}_X ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${name}_Y ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(${name}_W ${CMAKE_MATCH_3} PARENT_SCOPE)
  set(${name}_H ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()

# Writes <out> from layout.h.in with the layout of <ui>.
function(nocturo_layout_header ui_file out)
  file(READ "${ui_file}" ui)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ui_file}")
  foreach(name frmMain TPaper lblGuide lblExit Panel1 btnStart btnExit MemoGuidance)
    nocturo_ui_geometry("${ui}" ${name})
  endforeach()
  # The panel's buttons are pressed in their middle; the panel sits in the client area's corner.
  math(EXPR START_CX "${Panel1_X} + ${btnStart_X} + ${btnStart_W} / 2")
  math(EXPR START_CY "${Panel1_Y} + ${btnStart_Y} + ${btnStart_H} / 2")
  math(EXPR EXIT_CX "${Panel1_X} + ${btnExit_X} + ${btnExit_W} / 2")
  math(EXPR EXIT_CY "${Panel1_Y} + ${btnExit_Y} + ${btnExit_H} / 2")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layout.h.in" "${out}" @ONLY)
endfunction()
