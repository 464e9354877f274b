# `cmake --install <build> --prefix P`: the programs into P/bin and the share
# folder into P/share/velmo, where the programs look for it beside
# themselves. Nothing of the source tree is needed to run from P.
install(TARGETS velmo velmo-server RUNTIME DESTINATION bin)
install(DIRECTORY ${VELMO_SHARE_DIR}/ DESTINATION share/velmo)
