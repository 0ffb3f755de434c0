# The document generator as a library, for the benchmarks and for the tests
# that convert generated documents.
if(NOT TARGET qzgen_lib)
  add_library(qzgen_lib STATIC
    ${CMAKE_CURRENT_LIST_DIR}/bomb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/docgen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shapes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wp42doc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wp50doc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wp6doc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wsdoc.cpp)
  target_include_directories(qzgen_lib PUBLIC ${PROJECT_SOURCE_DIR})
endif()
