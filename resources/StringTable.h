// Numbers of the plug-in's texts in its string table (dialogs.rc, menus.rc).
// Every Japanese text of the user interface comes one way: the resource
// scripts hold it (UTF-8 sources, #pragma code_page(65001)), and the code
// loads it with LoadResourceText (settings/ResourceModule.h), so that it
// reaches the ANSI calls in the system's code page whatever the encoding of
// the C++ sources. No C++ source holds a Japanese literal for the screen.
// Plain #defines: the resource compiler reads this file too.
#ifndef MVL_STRING_TABLE_H
#define MVL_STRING_TABLE_H

// Font sizes of list 1007, in list order.
#define IDS_FONTSIZE_SMALLEST 2001
#define IDS_FONTSIZE_SMALL 2002
#define IDS_FONTSIZE_MEDIUM 2003
#define IDS_FONTSIZE_LARGE 2004
#define IDS_FONTSIZE_LARGEST 2005

// Row text forms of lists 1016 and 1017, in list order (= form number).
#define IDS_PRINTFORM_ARTIST_TITLE 2011
#define IDS_PRINTFORM_TITLE_ARTIST 2012
#define IDS_PRINTFORM_TITLE_ONLY 2013

// The names of the three pages in the tree.
#define IDS_PAGE_DISPLAY 2021
#define IDS_PAGE_OPTIONS 2022
#define IDS_PAGE_ABOUT 2023

// The plug-in's submenu in the host's main menu.
#define IDS_HOSTMENU_SHOW 2031
#define IDS_HOSTMENU_HIDE 2032
#define IDS_HOSTMENU_CONFIG 2033

#endif
