#include "mainwnd/MainWnd.h"

int CMainWnd::LoadArchive() {
    return 0;
}
