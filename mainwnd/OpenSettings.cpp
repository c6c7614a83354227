#include "mainwnd/MainWnd.h"

void CMainWnd::OpenSettings() {}
