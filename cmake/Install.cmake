# What an installation holds, in five components that become the five Debian packages:
#   runtime      the shared library and its exceptions dictionary
#   development  the C header, the link-time library name, pkg-config and CMake package files
#   tool         the nuvar command-line tool
#   python       the Python package, using the installed library and its dictionary
#   program      the results-printing program, the sample generator, the templates and the
#                desktop integration (entry, icons, metainfo, the results-file type)
# Every component carries the licence. Man pages, changelogs and PNG icons are made at build time.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QOR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QOR_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${QOR_GENERATED_DIR})

# Debian package of each component: the licence and changelog go to /usr/share/doc/<package>.
set(QOR_RUNTIME_PACKAGE libnuvarw1)
set(QOR_DEVELOPMENT_PACKAGE libnuvarw-dev)
set(QOR_TOOL_PACKAGE nuvar)
set(QOR_PYTHON_PACKAGE python3-nuvarw)
set(QOR_PROGRAM_PACKAGE qorprinter)

# Man pages and the changelog are installed compressed, as Debian expects; -n keeps the
# compressed bytes free of time stamps.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(qor_gzipped source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${GZIP_EXECUTABLE} -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(qor_packaging_outputs)
qor_gzipped(${QOR_PACKAGING_DIR}/debian/changelog ${QOR_GENERATED_DIR}/changelog.gz)
list(APPEND qor_packaging_outputs ${QOR_GENERATED_DIR}/changelog.gz)

foreach(component runtime development tool python program)
  string(TOUPPER ${component} upper)
  set(package ${QOR_${upper}_PACKAGE})
  install(FILES ${QOR_PACKAGING_DIR}/debian/copyright ${QOR_GENERATED_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# ---- The declension library
if(BUILD_NUVAR)
  install(TARGETS NuvarW EXPORT NuvarWTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
                  NAMELINK_COMPONENT development
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/nuvar/dict/Except.dic
          DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar COMPONENT runtime)
  install(FILES ${PROJECT_SOURCE_DIR}/nuvar/include/nuvarw.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

  # pkg-config: paths stay absolute so that the file is right for any GNUInstallDirs layout.
  set(NUVAR_PC_LIBDIR ${CMAKE_INSTALL_FULL_LIBDIR})
  set(NUVAR_PC_INCLUDEDIR ${CMAKE_INSTALL_FULL_INCLUDEDIR})
  set(NUVAR_PC_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/nuvar)
  foreach(var NUVAR_PC_LIBDIR NUVAR_PC_INCLUDEDIR NUVAR_PC_DATADIR)
    string(REPLACE "${CMAKE_INSTALL_PREFIX}/" "\${prefix}/" ${var} "${${var}}")
  endforeach()
  configure_file(${QOR_PACKAGING_DIR}/nuvarw.pc.in ${QOR_GENERATED_DIR}/nuvarw.pc @ONLY)
  install(FILES ${QOR_GENERATED_DIR}/nuvarw.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

  set(nuvar_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/NuvarW)
  install(EXPORT NuvarWTargets NAMESPACE NuvarW:: DESTINATION ${nuvar_cmake_dir}
          COMPONENT development)
  configure_package_config_file(${QOR_PACKAGING_DIR}/NuvarWConfig.cmake.in
                                ${QOR_GENERATED_DIR}/NuvarWConfig.cmake
                                INSTALL_DESTINATION ${nuvar_cmake_dir}
                                PATH_VARS CMAKE_INSTALL_INCLUDEDIR)
  write_basic_package_version_file(${QOR_GENERATED_DIR}/NuvarWConfigVersion.cmake
                                   COMPATIBILITY SameMajorVersion)
  install(FILES ${QOR_GENERATED_DIR}/NuvarWConfig.cmake
                ${QOR_GENERATED_DIR}/NuvarWConfigVersion.cmake
          DESTINATION ${nuvar_cmake_dir} COMPONENT development)

  if(TARGET nuvar)
    # The tool finds the library of its own installation wherever that lies (a prefix moved or
    # unpacked elsewhere): its run path names the library folder relative to the tool's folder.
    file(RELATIVE_PATH nuvar_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(nuvar PROPERTIES INSTALL_RPATH "$ORIGIN/${nuvar_bin_to_lib}")
    install(TARGETS nuvar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)
    qor_gzipped(${QOR_PACKAGING_DIR}/man/nuvar.1 ${QOR_GENERATED_DIR}/nuvar.1.gz)
    list(APPEND qor_packaging_outputs ${QOR_GENERATED_DIR}/nuvar.1.gz)
    install(FILES ${QOR_GENERATED_DIR}/nuvar.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
  endif()

  # The Python package as Debian installs Python modules, for every Python 3. Without the
  # library copy a wheel carries, it loads the installed libnuvarw.so.1, which finds its
  # dictionary in the installation.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/nuvar/python/nuvarw/
          DESTINATION lib/python3/dist-packages/nuvarw COMPONENT python
          FILES_MATCHING PATTERN "*.py" PATTERN "py.typed"
          PATTERN "__pycache__" EXCLUDE PATTERN "_lib" EXCLUDE)
endif()

# ---- The results-printing program (its templates are installed by qorprinter/templates)
if(BUILD_QORPRINTER)
  foreach(program qorprinter qor-sample qor-report)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
      if(EXISTS ${QOR_PACKAGING_DIR}/man/${program}.1)
        qor_gzipped(${QOR_PACKAGING_DIR}/man/${program}.1 ${QOR_GENERATED_DIR}/${program}.1.gz)
        list(APPEND qor_packaging_outputs ${QOR_GENERATED_DIR}/${program}.1.gz)
        install(FILES ${QOR_GENERATED_DIR}/${program}.1.gz
                DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
      endif()
    endif()
  endforeach()

  set(qor_app_id org.qorprinter.QorPrinter)
  set(qor_desktop ${QOR_PACKAGING_DIR}/desktop)
  install(FILES ${qor_desktop}/${qor_app_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
  install(FILES ${qor_desktop}/${qor_app_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
  install(FILES ${qor_desktop}/qorprinter-results.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT program)
  install(FILES ${qor_desktop}/qorprinter.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)

  # The icon at the sizes desktops pick from, drawn from the one SVG.
  find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${QOR_GENERATED_DIR}/icons/${size}x${size}/qorprinter.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${QOR_GENERATED_DIR}/icons/${size}x${size}
                       COMMAND ${RSVG_CONVERT_EXECUTABLE} -w ${size} -h ${size}
                               -o ${png} ${qor_desktop}/qorprinter.svg
                       DEPENDS ${qor_desktop}/qorprinter.svg VERBATIM)
    list(APPEND qor_packaging_outputs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            COMPONENT program)
  endforeach()
endif()

add_custom_target(qor_packaging_files ALL DEPENDS ${qor_packaging_outputs})
