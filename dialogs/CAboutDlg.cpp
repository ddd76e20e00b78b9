#include "dialogs/CAboutDlg.h"

#include "LinkTargets.h"
#include "framework/DDX.h"
#include "res/resource.h"

namespace {

// The mail program opens a new message with this subject.
constexpr char kMailTarget[] = "mailto:" TRELVIK_MAIL "?Subject=Trelvik";

// Every line ends in CR LF, the last one too. In "А" and "С" of the lines on sections "А" and the
// "Бит" command the letters are Cyrillic, as on the main window; B and C of the lines on
// sections "B" and "C" are Latin.
constexpr char kHelpText[] =
    "Программа для работы с битами размерностью до 64 бит.\r\n"
    "\r\n"
    "5 строк = 5 чисел с настраиваемой размерностью в битах.\r\n"
    "\r\n"
    "Чтобы настроить размерность числа кликните на кнопку в колонке \"Бит\".\r\n"
    "Для выполнения операций над числами выберите:\r\n"
    "- нажав на радиокнопку в секции \"А\" первое число;\r\n"
    "- нажав на радиокнопку в секции \"B\" второе число;\r\n"
    "  (если команда не требует второго числа, например, сдвиг, то секция \"B\" игнорируется);\r\n"
    "- нажав на радиокнопку в секции \"C\" куда сохранять результат.\r\n"
    "Нажмите на нужную кнопку в секции \"Команда\"\r\n"
    "(команды пока не все, по необходимости будут добавлены в следующий версиях)\r\n"
    "Результат обрезается согласно установленной размерности\r\n"
    "\r\n"
    "Команда \"Бит\" - копирует указанное число бит из числа \"А\" в \"С\"\r\n"
    "\r\n"
    "Вызов меню: клик левой кнопкой мыши в левом верхнем углу окна (на пиктограмме окна)\r\n";

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ABOUT_SITE, m_linkSite);
    DDX_Control(pDX, IDC_ABOUT_MAIL, m_linkMail);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_linkSite.SetLinkTarget(TRELVIK_SITE_URL);
    m_linkMail.SetLinkTarget(kMailTarget);
    SetDlgItemText(IDC_ABOUT_HELP, kHelpText);
    return TRUE;  // "OK", first in tab order, gets the focus
}

// Handled and dropped: passed on, F1 would reach the main window and open a second copy.
BOOL CAboutDlg::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
