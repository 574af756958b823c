# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it installed the package's files into its staging folder: adds the files
# that only the Debian package holds, the Debian changelog made from CHANGELOG.md and the lintian
# overrides.
set(_usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(_doc "${_usr}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT EXISTS "${_doc}/copyright")
  message(FATAL_ERROR "no ${_doc}/copyright: the staging folder is not where the changelog expects it")
endif()
execute_process(
  COMMAND "${CPACK_DALVENA_PYTHON}" "${CPACK_DALVENA_SOURCE_DIR}/packaging/debian-changelog.py"
          "${CPACK_DALVENA_SOURCE_DIR}/CHANGELOG.md" "${CPACK_PACKAGE_VERSION}"
          "${CPACK_DEBIAN_PACKAGE_RELEASE}" "${CPACK_PACKAGE_CONTACT}" "${_doc}/changelog.Debian.gz"
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the Debian changelog could not be made from CHANGELOG.md")
endif()
# Copied, not installed: file(INSTALL) would put DESTDIR, set while CPack stages, in front again.
file(MAKE_DIRECTORY "${_usr}/share/lintian/overrides")
file(COPY_FILE "${CPACK_DALVENA_SOURCE_DIR}/packaging/lintian-overrides"
     "${_usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")
