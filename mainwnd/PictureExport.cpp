#include "mainwnd/MainWnd.h"

void CMainWnd::ExportPicture() {}
