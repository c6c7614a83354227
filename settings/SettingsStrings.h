// Numbers of the settings dialog's texts in the string table of
// resources/dialogs.rc. Texts handed to ANSI calls (list items, page names)
// come from there through LoadStringA, so they arrive in the system's ANSI
// code page whatever the source encoding. Plain #defines: the resource
// compiler reads this file too.
#ifndef MVL_SETTINGS_STRINGS_H
#define MVL_SETTINGS_STRINGS_H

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

#endif
