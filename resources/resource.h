// Resource numbers of the plug-in. Shared by the resource script and the code.
#pragma once

// Bitmaps, cursors, menus, accelerators
#define IDD_ABOUT 101
#define IDB_SKIN 105
#define IDR_CONTEXTMENU 106
#define IDD_SHEET 107
#define IDD_OPTIONS 108
#define IDC_LINKHAND 110
#define IDB_ABOUT 111
#define IDR_ACCEL 112
#define IDD_DISPLAY 113

// Context menu items
#define IDM_CONFIG 40001
#define IDM_SHUFFLE 40012
#define IDM_REPEAT 40013

// Accelerator commands
#define IDA_DOWN 40004
#define IDA_UP 40005
#define IDA_ENTER 40006

// Controls of the settings dialog and its pages
#define IDC_PAGETREE 1000
#define IDC_PAGEFRAME 1002
#define IDC_FONTSIZE 1007
#define IDC_HOMEPAGE 1010
#define IDC_BUTTONHOOK 1012
#define IDC_AUTOSHOW 1013
#define IDC_SHOWPICTURE 1014
#define IDC_WINAMPTIME 1015
#define IDC_VERSION 1015
#define IDC_PRINTFORM 1016
#define IDC_PRINTFORM2 1017
#define IDC_WINAMPCURSOR 1018
