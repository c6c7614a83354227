#include "mainwnd/MainWnd.h"

void CMainWnd::RebuildDocking(int) {}
void CMainWnd::ComputeLinks(int) {}
BOOL CMainWnd::IsConnected(int, int) {
    return FALSE;
}
BOOL CMainWnd::IsConnectedNotViaSelf(int, int) {
    return FALSE;
}
void CMainWnd::FollowHost(int) {}
void CMainWnd::MoveDependents(int, int) {}
