# Debian packages, one per install component: `cpack -G DEB` in the build folder writes
#   libnuvarw1      the declension library and its dictionary
#   libnuvarw-dev   header, pkg-config and CMake package files
#   nuvar           the command-line tool
#   python3-nuvarw  the Python package over the library
#   qorprinter      the results-printing program with its templates and desktop files
# Library dependencies come from dpkg-shlibdeps; the ones it cannot see (the embedded Firebird
# engine is a plugin loaded at run time, the fonts are data) are listed
# here.
set(CPACK_PACKAGE_NAME qorprinter)
set(CPACK_PACKAGE_VENDOR "The QorPrinter and NuvarW developers")
set(CPACK_PACKAGE_CONTACT "The QorPrinter and NuvarW developers <developers@qorprinter.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development tool python program)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool links the library of this very build, which no installed package provides yet: the
# tool's package depends on the library's package instead.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/nuvar)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qorprinter.org")

# Package descriptions: the synopsis, then the long description (an empty line between
# paragraphs); cpack indents them as the control file needs.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "Declension of Russian names, job titles and departments
NuvarW declines Russian personal names, job titles and department names into
the six grammatical cases, splits a full name written as one text, tells the
sex from a patronymic and finds the case a full name stands in. It has a C
interface and reads an exceptions dictionary, which this package ships.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Declension of Russian names, job titles and departments (development files)
NuvarW declines Russian personal names, job titles and department names into
the six grammatical cases.

This package holds the C header, the pkg-config file and the CMake package
for building programs that use the library.")
set(CPACK_COMPONENT_TOOL_DESCRIPTION
    "Decline Russian names, job titles and departments from the shell
The nuvar command calls the NuvarW declension library for one request or for
a whole list read from standard input, one request per line.")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
    "Declension of Russian names, job titles and departments (Python 3)
The nuvarw module declines Russian personal names, job titles and department
names into the six grammatical cases from Python, through the NuvarW library,
and reads the sex and the case of a full name.")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "Print a school's contest results, certificates and diplomas
QorPrinter opens the results file a school receives after the contest, lets
the organiser correct the names in it and prints the statement of results,
participant certificates and diplomas, the school's certificate and the
teacher's certificate onto blank forms through adjustable report templates.")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_TOOL_DEPENDS runtime)
set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libnuvarw1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The loader's cache is refreshed through dpkg's ldconfig trigger.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/libnuvarw1/triggers)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libnuvarw-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME nuvar)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-nuvarw)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME qorprinter)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "firebird3.0-server-core, fonts-wine, fonts-liberation, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-kacst")
# The library's package carries a shlibs file, so that programs built against it get the right
# dependency from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
