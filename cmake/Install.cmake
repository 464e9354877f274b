# `cmake --install <build> --prefix P`: the programs into P/bin and the share
# folder into P/share/velmo, where the programs look for it beside
# themselves (and, in a build of shared libraries, the libraries into
# P/lib). Nothing of the source tree is needed to run from P.
install(TARGETS velmo velmo-server RUNTIME DESTINATION bin)
if(VELMO_SHARED_LIBS)
  get_property(velmo_shared_libraries GLOBAL PROPERTY VELMO_SHARED_LIBRARIES)
  install(TARGETS ${velmo_shared_libraries} LIBRARY DESTINATION lib)
endif()
install(DIRECTORY ${VELMO_SHARE_DIR}/ DESTINATION share/velmo)
