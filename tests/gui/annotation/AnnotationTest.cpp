// Where the system takes Dynamic Annotation (Windows), each window of the program gives its names
// and values to the system's own objects with its first question, and answers WM_GETOBJECT with
// nothing of its own. Wine cannot take annotations, so here a recording stand-in takes the place of
// the system's IAccPropServices: what each real dialog gave is checked against the names table.
// A stand-in that answers "not implemented", as Wine does, gets the program's own objects.
#include <cstddef>
#include <gtest/gtest.h>
#include <mutex>
#include <ole2.h>
#include <oleacc.h>
#include <string>
#include <vector>

#include "LinkTargets.h"
#include "dialogs/CAboutDlg.h"
#include "framework/AccessibleControl.h"
#include "framework/CWinApp.h"
#include "framework/Cp1251.h"
#include "framework/MessageMap.h"
#include "framework/ResourceLanguage.h"
#include "gui/accessibility/ScreenReader.h"
#include "gui/support/GuiTest.h"
#include "gui/support/Program.h"
#include "res/ControlNames.h"
#include "res/resource.h"

namespace {

using screenreader::Narrow;

CWinApp g_annotationTestApp;

// One property given for one object of a window.
struct Given {
    HWND hwnd;
    DWORD objectId;
    GUID property;
    enum Form { Text, Number, Server } form;
    std::wstring text;
    LONG number = 0;
    IAccPropServer* server = nullptr;  // one reference, kept by the record
};

std::string PropertyName(const GUID& property) {
    if (IsEqualGUID(property, PROPID_ACC_NAME)) return "name";
    if (IsEqualGUID(property, PROPID_ACC_VALUE)) return "value";
    if (IsEqualGUID(property, PROPID_ACC_ROLE)) return "role";
    if (IsEqualGUID(property, PROPID_ACC_STATE)) return "state";
    return "another property";
}

// The system's annotation services as a test sees them: every call recorded, each answered with
// `answer`.
class RecordingServices final : public IAccPropServices {
public:
    explicit RecordingServices(HRESULT answer) : m_answer(answer) {}
    ~RecordingServices() {
        for (Given& g : m_given) {
            if (g.server) g.server->Release();
        }
    }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    std::vector<Given> Given_() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_given;
    }
    int Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // The properties taken back, by window.
    std::vector<std::pair<HWND, GUID>> Cleared() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cleared;
    }

    // Lives on the test's stack: references are not counted.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IAccPropServices)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND hwnd, DWORD objectId, DWORD, MSAAPROPID property,
                                          VARIANT value) override {
        return Record({hwnd, objectId, property, Given::Number, {}, value.vt == VT_I4 ? value.lVal : -1});
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND hwnd, DWORD objectId, DWORD, MSAAPROPID property,
                                             LPCWSTR text) override {
        return Record({hwnd, objectId, property, Given::Text, text ? text : L""});
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND hwnd, DWORD objectId, DWORD, const MSAAPROPID* properties,
                                                int count, IAccPropServer* server, AnnoScope) override {
        HRESULT result = S_OK;
        for (int i = 0; i < count; ++i) {
            if (SUCCEEDED(m_answer) && server) server->AddRef();
            result =
                Record({hwnd, objectId, properties[i], Given::Server, {}, 0, SUCCEEDED(m_answer) ? server : nullptr});
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID* properties,
                                             int count) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_calls;
        for (int i = 0; i < count; ++i) m_cleared.emplace_back(hwnd, properties[i]);
        return m_answer;
    }

    // Not used by the program.
    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                            AnnoScope) override {
        return Unused();
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return Unused();
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return Unused();
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                                 AnnoScope) override {
        return Unused();
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return Unused(); }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return Unused();
    }

private:
    HRESULT Record(const Given& given) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_calls;
        if (SUCCEEDED(m_answer)) m_given.push_back(given);
        return m_answer;
    }
    HRESULT Unused() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_calls;
        ADD_FAILURE() << "an annotation call the program does not make";
        return E_NOTIMPL;
    }

    const HRESULT m_answer;
    std::mutex m_mutex;
    std::vector<Given> m_given;
    std::vector<std::pair<HWND, GUID>> m_cleared;
    int m_calls = 0;
};

// The stand-in in the system's place for one test; the names table as the program uses it.
class WithServices {
public:
    explicit WithServices(IAccPropServices* services) {
        AccessibleControl::UseNames(kControlNames, kControlNameCount);
        AccessibleControl::UseAnnotationServices(services);
    }
    ~WithServices() { AccessibleControl::UseAnnotationServices(nullptr); }
    WithServices(const WithServices&) = delete;
    WithServices& operator=(const WithServices&) = delete;
};

HWND WaitForOpenDialog() {
    return guitest::WaitForWindow([](HWND hwnd) {
        wchar_t windowClass[16] = {};
        ::GetClassNameW(hwnd, windowClass, 16);
        return std::wstring(windowClass) == L"#32770";
    });
}

// Runs the dialog while `script` asks it; the dialog is then closed.
void RunDialog(CDialog& dialog, const std::function<void(HWND)>& script) {
    g_annotationTestApp.m_pMainWnd = &dialog;
    guitest::RunModal([&] { return dialog.DoModal(); },
                      [&] {
                          HWND hwnd = WaitForOpenDialog();
                          ASSERT_TRUE(hwnd);
                          guitest::WaitForUiIdle();
                          script(hwnd);
                          ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                          EXPECT_TRUE(guitest::WaitForWindowGone(hwnd));
                      });
    g_annotationTestApp.m_pMainWnd = nullptr;
}

// The first question of a screen reader to every window: the dialog's frame and client area, and
// each control's client area. The system's objects answer each (0).
void AskEveryWindow(HWND dialog) {
    EXPECT_EQ(0, ::SendMessageW(dialog, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_WINDOW))) << "the dialog's frame";
    EXPECT_EQ(0, ::SendMessageW(dialog, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT))) << "the dialog";
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        EXPECT_EQ(0, ::SendMessageW(child, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)))
            << "control " << ::GetDlgCtrlID(child) << " answered with an object of its own";
    }
}

const Given* Find(const std::vector<Given>& given, HWND hwnd, LONG objectId, const GUID& property) {
    for (const Given& g : given) {
        if (g.hwnd == hwnd && g.objectId == static_cast<DWORD>(objectId) && IsEqualGUID(g.property, property)) {
            return &g;
        }
    }
    return nullptr;
}

// The property as given last: a property given again takes the place of the one before.
const Given* FindLast(const std::vector<Given>& given, HWND hwnd, LONG objectId, const GUID& property) {
    for (auto g = given.rbegin(); g != given.rend(); ++g) {
        if (g->hwnd == hwnd && g->objectId == static_cast<DWORD>(objectId) && IsEqualGUID(g->property, property)) {
            return &*g;
        }
    }
    return nullptr;
}

using guitest::kEnglish;
using guitest::kRussian;

// A row's name in `language`, as this file's string tables (the program's resources) hold it.
std::wstring NameOf(const AccessibleName& row, LANGID language) {
    return LoadStringIn(::GetModuleHandleW(nullptr), row.nameId, language);
}

// What the server given for a property answers now.
VARIANT AskServer(const Given& given) {
    VARIANT value;
    ::VariantInit(&value);
    BOOL has = FALSE;
    EXPECT_TRUE(given.server);
    if (given.server) {
        EXPECT_EQ(S_OK, given.server->GetPropValue(nullptr, 0, given.property, &value, &has));
    }
    EXPECT_TRUE(has);
    return value;
}

std::wstring TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    ::GetWindowTextW(hwnd, text, 512);
    return text;
}

// Every row of the table for the template is given as it says, and nothing else is given but the
// links' own properties.
void ExpectTheTablesRows(RecordingServices& services, HWND dialog, UINT templateId) {
    const std::vector<Given> given = services.Given_();
    size_t expected = 0;
    for (size_t i = 0; i < kControlNameCount; ++i) {
        const AccessibleName& row = kControlNames[i];
        if (row.dialogId != templateId) continue;
        const std::wstring name = NameOf(row, kRussian);
        ASSERT_FALSE(name.empty()) << "no string " << row.nameId;
        SCOPED_TRACE(testing::Message() << "row \"" << Narrow(name) << "\"");
        if (row.controlId == AccessibleName::kWindowItself) {
            for (LONG objectId : {OBJID_WINDOW, OBJID_CLIENT}) {
                const Given* g = Find(given, dialog, objectId, PROPID_ACC_NAME);
                ASSERT_TRUE(g) << "no name for the dialog's " << (objectId == OBJID_WINDOW ? "frame" : "client area");
                EXPECT_EQ(Given::Text, g->form);
                EXPECT_EQ(Narrow(name), Narrow(g->text));
                ++expected;
            }
            continue;
        }
        HWND control = ::GetDlgItem(dialog, row.controlId);
        ASSERT_TRUE(control) << "the template has no control " << row.controlId;
        const Given* g = Find(given, control, OBJID_CLIENT, PROPID_ACC_NAME);
        ASSERT_TRUE(g) << "no name";
        EXPECT_EQ(Given::Text, g->form);
        EXPECT_EQ(Narrow(name), Narrow(g->text));
        ++expected;
        if (row.textIsValue) {
            const Given* value = Find(given, control, OBJID_CLIENT, PROPID_ACC_VALUE);
            ASSERT_TRUE(value) << "no value";
            EXPECT_EQ(Given::Server, value->form) << "a value that changes is asked each time";
            VARIANT now = AskServer(*value);
            EXPECT_EQ(VT_BSTR, now.vt);
            if (now.vt == VT_BSTR) {
                EXPECT_EQ(Narrow(TextOf(control)), Narrow(now.bstrVal ? now.bstrVal : L""));
            }
            ::VariantClear(&now);
            ++expected;
        }
    }
    size_t links = 0;
    for (const Given& g : given) {
        if (IsEqualGUID(g.property, PROPID_ACC_ROLE) && g.form == Given::Number && g.number == ROLE_SYSTEM_LINK)
            ++links;
    }
    EXPECT_EQ(expected + 3 * links, given.size()) << "something given beyond the table's rows and the links";
}

void ExpectTakenBack(RecordingServices& services, const std::vector<Given>& given) {
    const auto cleared = services.Cleared();
    for (const Given& g : given) {
        bool found = false;
        for (const auto& c : cleared) {
            found = found || (c.first == g.hwnd && IsEqualGUID(c.second, g.property));
        }
        EXPECT_TRUE(found) << "control " << ::GetDlgCtrlID(g.hwnd) << ": " << PropertyName(g.property)
                           << " not taken back when the window went";
    }
}

struct Window {
    const char* name;
    UINT templateId;
};

void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

// Every template of the program, opened as a layer dialog: the names depend on the template and
// the table, whatever the dialog's class does besides.
const Window kWindows[] = {
    {"MainWindow", IDD_TRELVIK_DIALOG}, {"WidthDialog", IDD_INPUT_INT},
    {"BitEditor", IDD_EDIT_BIN},        {"Keypad", IDD_VIRTKEY},
    {"CodeTable", IDD_KEYCODE},         {"FloatView", IDD_FLOAT_VIEW},
};

class EachWindow : public testing::TestWithParam<Window> {};

TEST_P(EachWindow, GivesTheTablesNamesToTheSystemsObjects) {
    RecordingServices services(S_OK);
    WithServices with(&services);
    CDialog dialog(GetParam().templateId);
    std::vector<Given> given;
    RunDialog(dialog, [&](HWND hwnd) {
        AskEveryWindow(hwnd);
        ExpectTheTablesRows(services, hwnd, GetParam().templateId);
        given = services.Given_();
        // Asked again, nothing is given twice.
        AskEveryWindow(hwnd);
        EXPECT_EQ(given.size(), services.Given_().size());
    });
    EXPECT_FALSE(given.empty());
    ExpectTakenBack(services, given);
}

// A dialog whose language changes while it is open, as the main window's does with "English": a
// message tells its window thread to choose the language and name the windows anew.
constexpr UINT kChooseLanguage = WM_APP + 1;

class CRenamedDlg : public CDialog {
public:
    using CDialog::CDialog;

protected:
    LRESULT OnChooseLanguage(WPARAM language, LPARAM) {
        SetResourceLanguage(static_cast<LANGID>(language));
        RenameForScreenReaders();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRenamedDlg, CDialog)
ON_MESSAGE(kChooseLanguage, &CRenamedDlg::OnChooseLanguage)
END_MESSAGE_MAP()

// Since `since` (a count of what was given before), the table's names of the template and
// nothing else were given again, each once, in `language`; where nothing changes, nothing is.
void ExpectTheNamesGivenAgain(RecordingServices& services, HWND dialog, UINT templateId, LANGID language,
                              size_t since) {
    const std::vector<Given> all = services.Given_();
    ASSERT_GE(all.size(), since);
    const std::vector<Given> again(all.begin() + static_cast<std::ptrdiff_t>(since), all.end());
    size_t names = 0;
    for (size_t i = 0; i < kControlNameCount; ++i) {
        const AccessibleName& row = kControlNames[i];
        if (row.dialogId != templateId) continue;
        const std::wstring name = NameOf(row, language);
        SCOPED_TRACE(testing::Message() << "row \"" << Narrow(name) << "\"");
        const bool itself = row.controlId == AccessibleName::kWindowItself;
        HWND hwnd = itself ? dialog : ::GetDlgItem(dialog, row.controlId);
        ASSERT_TRUE(hwnd);
        for (LONG objectId : {OBJID_WINDOW, OBJID_CLIENT}) {
            if (objectId == OBJID_WINDOW && !itself) continue;
            const Given* g = FindLast(again, hwnd, objectId, PROPID_ACC_NAME);
            ASSERT_TRUE(g) << "the name not given again";
            EXPECT_EQ(Given::Text, g->form);
            EXPECT_EQ(Narrow(name), Narrow(g->text));
            EXPECT_EQ(Narrow(name), Narrow(FindLast(all, hwnd, objectId, PROPID_ACC_NAME)->text));
            ++names;
        }
    }
    EXPECT_EQ(names, again.size()) << "given again beyond the names, or a name twice";
}

// A new language while the window is open: the names the system's objects were given are given
// again in it, and only they (the value servers and the links' properties stay as given); back in
// Russian they are exactly the Russian ones again; everything is taken back when the window goes.
TEST_P(EachWindow, GivesTheNamesAgainInANewLanguage) {
    RecordingServices services(S_OK);
    WithServices with(&services);
    CRenamedDlg dialog(GetParam().templateId);
    std::vector<Given> given;
    RunDialog(dialog, [&](HWND hwnd) {
        AskEveryWindow(hwnd);
        const size_t first = services.Given_().size();
        ::SendMessageW(hwnd, kChooseLanguage, kEnglish, 0);
        ExpectTheNamesGivenAgain(services, hwnd, GetParam().templateId, kEnglish, first);
        const size_t inEnglish = services.Given_().size();
        EXPECT_GT(inEnglish, first) << "nothing given in English";
        // The same language again changes no name: nothing is given.
        ::SendMessageW(hwnd, kChooseLanguage, kEnglish, 0);
        EXPECT_EQ(inEnglish, services.Given_().size());
        ::SendMessageW(hwnd, kChooseLanguage, kRussian, 0);
        ExpectTheNamesGivenAgain(services, hwnd, GetParam().templateId, kRussian, inEnglish);
        // Asked again, nothing more is given.
        const size_t inRussian = services.Given_().size();
        AskEveryWindow(hwnd);
        EXPECT_EQ(inRussian, services.Given_().size());
        given = services.Given_();
    });
    SetResourceLanguage(kRussian);
    EXPECT_FALSE(given.empty());
    ExpectTakenBack(services, given);
}

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

// The About window's links say what they are: role link, their target as value, and a state
// asked each time (linked, and focused while they have the focus).
TEST(Annotation, AboutLinksAreGivenAsLinks) {
    RecordingServices services(S_OK);
    WithServices with(&services);
    CAboutDlg about;
    RunDialog(about, [&](HWND hwnd) {
        AskEveryWindow(hwnd);
        ExpectTheTablesRows(services, hwnd, IDD_ABOUTBOX);
        const std::vector<Given> given = services.Given_();
        const struct {
            int id;
            std::wstring target;
        } links[] = {{IDC_ABOUT_SITE, L"" TRELVIK_SITE_URL},
                     {IDC_ABOUT_MAIL, L"mailto:" TRELVIK_MAIL L"?Subject=Trelvik"}};
        for (const auto& link : links) {
            SCOPED_TRACE(testing::Message() << "link " << link.id);
            HWND control = ::GetDlgItem(hwnd, link.id);
            const Given* role = Find(given, control, OBJID_CLIENT, PROPID_ACC_ROLE);
            ASSERT_TRUE(role);
            EXPECT_EQ(ROLE_SYSTEM_LINK, role->number);
            const Given* value = Find(given, control, OBJID_CLIENT, PROPID_ACC_VALUE);
            ASSERT_TRUE(value);
            EXPECT_EQ(Narrow(link.target), Narrow(value->text));
            const Given* state = Find(given, control, OBJID_CLIENT, PROPID_ACC_STATE);
            ASSERT_TRUE(state);
            VARIANT now = AskServer(*state);
            EXPECT_EQ(VT_I4, now.vt);
            EXPECT_NE(0, now.lVal & STATE_SYSTEM_LINKED);
        }
    });
}

// A row's digits are asked of the program each time: the server answers the text shown now.
TEST(Annotation, AValueServerAnswersTheTextShownNow) {
    RecordingServices services(S_OK);
    WithServices with(&services);
    CDialog dialog(IDD_TRELVIK_DIALOG);
    RunDialog(dialog, [&](HWND hwnd) {
        HWND bin = ::GetDlgItem(hwnd, IDC_BIN2);
        EXPECT_EQ(0, ::SendMessageW(bin, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));
        const std::vector<Given> given = services.Given_();
        const Given* value = Find(given, bin, OBJID_CLIENT, PROPID_ACC_VALUE);
        ASSERT_TRUE(value);
        ::SendMessageW(bin, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0000'1111"));
        VARIANT now = AskServer(*value);
        ASSERT_EQ(VT_BSTR, now.vt);
        EXPECT_EQ(std::wstring(L"0000'1111"), now.bstrVal);
        ::VariantClear(&now);
    });
}

// A system that answers "not implemented" (as Wine does) is asked once: from then on every window
// answers with the program's own object, named from the table.
TEST(Annotation, NotImplementedChoosesTheProgramsOwnObjects) {
    RecordingServices services(E_NOTIMPL);
    WithServices with(&services);
    CDialog dialog(IDD_TRELVIK_DIALOG);
    RunDialog(dialog, [&](HWND hwnd) {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        for (int id : {IDC_DEC0, IDC_BIN1, IDC_SHL}) {
            SCOPED_TRACE(testing::Message() << "control " << id);
            IAccessible* object = nullptr;
            ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(::GetDlgItem(hwnd, id), static_cast<DWORD>(OBJID_CLIENT),
                                                         IID_IAccessible, reinterpret_cast<void**>(&object)));
            ASSERT_TRUE(object);
            VARIANT self;
            ::VariantInit(&self);
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            BSTR name = nullptr;
            EXPECT_EQ(S_OK, object->get_accName(self, &name));
            const AccessibleName* row = nullptr;
            for (size_t i = 0; i < kControlNameCount; ++i) {
                if (kControlNames[i].dialogId == IDD_TRELVIK_DIALOG && kControlNames[i].controlId == id) {
                    row = &kControlNames[i];
                }
            }
            ASSERT_TRUE(row);
            EXPECT_EQ(Narrow(NameOf(*row, kRussian)), Narrow(name ? name : L""));
            ::SysFreeString(name);
            object->Release();
        }
        EXPECT_EQ(1, services.Calls()) << "asked again after \"not implemented\"";
        ::CoUninitialize();
    });
    EXPECT_TRUE(services.Given_().empty());
}

}  // namespace
