; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Verdeval, made by packaging/windows/build.sh:
;   makensis -DVERSION=<version> -DDIST=<portable folder> -DICON=<verdeval.ico> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer for every user of the machine: the portable folder into Program Files,
; a Start-menu folder with "Verdeval" and "Desinstalar Verdeval", and an entry among the
; installed programs. "setup.exe /S" installs silently, as university rooms deploy programs,
; and so does "desinstalar.exe /S".

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Verdeval"

Name "Verdeval ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Verdeval"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Verdeval ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\verdeval.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${DIST}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "Verdeval"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de Verdeval"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Verdeval"
  SetOutPath "$INSTDIR"
  File /r "${DIST}\*.*"
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  CreateDirectory "$SMPROGRAMS\Verdeval"
  CreateShortcut "$SMPROGRAMS\Verdeval\Verdeval.lnk" "$INSTDIR\verdeval.exe"
  CreateShortcut "$SMPROGRAMS\Verdeval\Desinstalar Verdeval.lnk" "$INSTDIR\desinstalar.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Verdeval"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Verdeval"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\verdeval.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, file by file, and the folder only when nothing else is
; left in it: a folder chosen by hand may hold the user's own files.
Section "Uninstall"
  Delete "$SMPROGRAMS\Verdeval\Verdeval.lnk"
  Delete "$SMPROGRAMS\Verdeval\Desinstalar Verdeval.lnk"
  RMDir "$SMPROGRAMS\Verdeval"

  Delete "$INSTDIR\verdeval.exe"
  Delete "$INSTDIR\verdeval-batch.exe"
  Delete "$INSTDIR\Qt6*.dll"
  Delete "$INSTDIR\libstdc++-6.dll"
  Delete "$INSTDIR\libgcc_s_seh-1.dll"
  Delete "$INSTDIR\libwinpthread-1.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\platforms\qwindows.dll"
  RMDir "$INSTDIR\platforms"
  Delete "$INSTDIR\styles\qwindowsvistastyle.dll"
  RMDir "$INSTDIR\styles"
  Delete "$INSTDIR\sqldrivers\qsqlite.dll"
  RMDir "$INSTDIR\sqldrivers"
  Delete "$INSTDIR\translations\qtbase_es.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\Quenora\Quenora.mdb"
  RMDir "$INSTDIR\Quenora"
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
