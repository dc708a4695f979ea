# Writes the page, SITE/index.html, from PAGE with the window's elements
# (WINDOW, tools/layout.py's --html) where it says <!-- window -->, and its
# stylesheet, SITE/nocturo.css, from STYLE with the window's rules (RULES,
# --css) after it. Every player downloads them, so they go without their
# comments, which are for the page's developers (the licence is in the
# site's LICENSE.txt), and without the lines' indentation.
#   cmake -DSITE=... -DPAGE=... -DSTYLE=... -DWINDOW=... -DRULES=... -P page.cmake
file(READ ${PAGE} page)
file(READ ${WINDOW} window)
string(FIND "${page}" "<!-- window -->\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no <!-- window --> line for the window")
endif()
string(REPLACE "<!-- window -->\n" "${window}" page "${page}")
string(REGEX REPLACE "<!--[^-]*(-[^-]+)*-->\n?" "" page "${page}")
file(READ ${STYLE} style)
file(READ ${RULES} rules)
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" style "${style}\n${rules}")
string(REGEX REPLACE "\n[ \n]*" "\n" style "${style}")
string(REGEX REPLACE "^\n" "" style "${style}")
file(MAKE_DIRECTORY ${SITE})
file(WRITE ${SITE}/index.html "${page}")
file(WRITE ${SITE}/nocturo.css "${style}")
