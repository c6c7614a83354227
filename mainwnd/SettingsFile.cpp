#include "mainwnd/MainWnd.h"

void CMainWnd::LoadSettings() {}
void CMainWnd::SaveSettings() {}
