# Writes the page, SITE/index.html, from PAGE with the window's elements
# (WINDOW, tools/layout.py's --html) where it says <!-- window -->, and its
# stylesheet, SITE/nocturo.css, from STYLE with the window's rules (RULES,
# --css) after it: the browser lays the window out from these while the
# game's code is still on its way.
#   cmake -DSITE=... -DPAGE=... -DSTYLE=... -DWINDOW=... -DRULES=... -P page.cmake
file(READ ${PAGE} page)
file(READ ${WINDOW} window)
string(FIND "${page}" "<!-- window -->\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no <!-- window --> line for the window")
endif()
string(REPLACE "<!-- window -->\n" "${window}" page "${page}")
file(READ ${STYLE} style)
file(READ ${RULES} rules)
file(MAKE_DIRECTORY ${SITE})
file(WRITE ${SITE}/index.html "${page}")
file(WRITE ${SITE}/nocturo.css "${style}\n${rules}")
