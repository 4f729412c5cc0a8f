# cmake -DSOURCES=a;b -DHEADER=h -P SourceHash.cmake: writes a header whose SOURCE_HASH changes when the sources do.
foreach(source IN LISTS SOURCES)
    file(SHA1 ${source} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA1 hash "${hashes}")
file(WRITE ${HEADER} "#pragma once\n\nconstexpr const char* SOURCE_HASH = \"${hash}\";\n")
