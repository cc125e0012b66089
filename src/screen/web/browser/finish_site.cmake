# The site's last step, run as cmake -DSITE=folder [-DSIZES=file] -P finish_site.cmake:
#   site_files.js  every file with its SHA-256, and the build's name made
#                  from them, for the service worker (worker.js) to keep;
#   NAME.gz        gzip -9 and brotli copies of every file that they make
#   NAME.br        smaller, for a server to send a browser that takes them;
#   FILES          (optional) the files the build makes, by comma: any other
#                  file in the folder is left from an earlier build (a
#                  module since bundled) and is removed, so no stale file
#                  is listed or served;
#   SIZES          what the site comes to, plain, with gzip and with brotli,
#                  as JSON, for the test that holds the docs' figure to it.
# The folder is the site, so a file in it is listed whichever step made it.
if(NOT SITE OR NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "finish_site: give the site's folder as -DSITE=")
endif()
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)

file(GLOB names RELATIVE "${SITE}" "${SITE}/*")
if(FILES)
  string(REPLACE "," ";" wanted "${FILES}")
  list(APPEND wanted site_files.js)
  foreach(name ${names})
    string(REGEX REPLACE "\\.(gz|br)$" "" plain "${name}")
    list(FIND wanted "${plain}" kept)
    if(kept EQUAL -1)
      file(REMOVE_RECURSE "${SITE}/${name}")
    endif()
  endforeach()
  file(GLOB names RELATIVE "${SITE}" "${SITE}/*")
endif()
list(FILTER names EXCLUDE REGEX "\\.(gz|br)$|^site_files\\.js$")
list(SORT names)
set(entries "")
set(sums "")
foreach(name ${names})
  if(IS_DIRECTORY "${SITE}/${name}")
    continue()
  endif()
  file(SHA256 "${SITE}/${name}" sum)
  string(APPEND entries "    \"${name}\": \"${sum}\",\n")
  string(APPEND sums "${name} ${sum}\n")
endforeach()
string(SHA256 build "${sums}")
string(SUBSTRING "${build}" 0 16 build)
file(WRITE "${SITE}/site_files.js"
  "// Made by the build: the site's files and their SHA-256, and the build's name.\n"
  "self.siteBuild = \"${build}\";\n"
  "self.siteFiles = {\n${entries}};\n")

# The compressed copies, and what they come to.
list(APPEND names site_files.js)
set(total 0)
set(total_gz 0)
set(total_br 0)
foreach(name ${names})
  set(file "${SITE}/${name}")
  if(IS_DIRECTORY "${file}")
    continue()
  endif()
  file(REMOVE "${file}.gz" "${file}.br")
  execute_process(COMMAND ${GZIP} -9 -n -k -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "finish_site: gzip failed on ${file}")
  endif()
  execute_process(COMMAND ${BROTLI} -q 11 -k -f -o "${file}.br" "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "finish_site: brotli failed on ${file}")
  endif()
  file(SIZE "${file}" size)
  math(EXPR total "${total} + ${size}")
  # A copy no smaller than the file is no use to send.
  foreach(kind gz br)
    file(SIZE "${file}.${kind}" packed)
    if(packed LESS size)
      math(EXPR total_${kind} "${total_${kind}} + ${packed}")
    else()
      file(REMOVE "${file}.${kind}")
      math(EXPR total_${kind} "${total_${kind}} + ${size}")
    endif()
  endforeach()
endforeach()
message(STATUS "site build ${build}: ${total} bytes, ${total_gz} with gzip, ${total_br} with brotli")
if(SIZES)
  file(WRITE "${SIZES}"
    "{\"bytes\": ${total}, \"gzip\": ${total_gz}, \"brotli\": ${total_br}}\n")
endif()
