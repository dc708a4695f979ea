# Writes the page's service worker, SITE/worker.js, from TEMPLATE: the list
# of the page's files, and a cache name made of VERSION and a digest of the
# files, so that a new release, or any change to a file, is a new worker.
#   cmake -DSITE=... -DVERSION=... -DTEMPLATE=.../worker.js.in -P worker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files worker.js)
list(SORT files)
set(FILES "'./'")
set(digests "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND FILES ", '${file}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(CACHE_NAME "${VERSION}-${digest}")
# Written only when it changes: the page is not rebuilt for nothing.
configure_file(${TEMPLATE} ${SITE}/worker.js @ONLY)
