#include "framework/DynamicAnnotation.h"

#include <ole2.h>
#include <oleacc.h>
#include <vector>

namespace {

enum class Way { NotChosen, SystemObjects, OwnObjects };

Way g_way = Way::NotChosen;
IAccPropServices* g_services = nullptr;
bool g_servicesGiven = false;  // by a test: never made here

IAccPropServices* Services(const OleaccFunctions& functions) {
    if (!g_services && !g_servicesGiven) {
        if (FAILED(functions.createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                            reinterpret_cast<void**>(&g_services)))) {
            g_services = nullptr;
        }
    }
    return g_services;
}

// Answers the properties that change with the window (a value shown as text, a link's state)
// each time they are asked, for one window.
class WindowPropertyServer final : public IAccPropServer {
public:
    WindowPropertyServer(HWND hwnd, const ControlDescription& description, const OleaccFunctions& functions)
        : m_hwnd(hwnd), m_description(description), m_functions(functions) {}
    WindowPropertyServer(const WindowPropertyServer&) = delete;
    WindowPropertyServer& operator=(const WindowPropertyServer&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IAccPropServer)) {
            *object = static_cast<IAccPropServer*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = ::InterlockedDecrement(&m_references);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE*, DWORD, MSAAPROPID property, VARIANT* value,
                                           BOOL* has) override {
        if (!value || !has) return E_POINTER;
        SetEmpty(*value);
        *has = FALSE;
        if (!::IsWindow(m_hwnd)) return S_OK;
        std::wstring text;
        if (IsEqualGUID(property, PROPID_ACC_VALUE) && ValueOf(m_hwnd, m_description, &text)) {
            value->vt = VT_BSTR;
            value->bstrVal = m_functions.allocString(text.c_str(), static_cast<UINT>(text.size()));
            if (!value->bstrVal) return E_OUTOFMEMORY;
            *has = TRUE;
        } else if (IsEqualGUID(property, PROPID_ACC_STATE)) {
            value->vt = VT_I4;
            value->lVal = StateOf(m_hwnd, m_description, 0);
            *has = TRUE;
        }
        return S_OK;
    }

private:
    ~WindowPropertyServer() = default;

    LONG m_references = 1;
    const HWND m_hwnd;
    // Kept by the window's binding until the window goes, when its annotations are taken back.
    const ControlDescription& m_description;
    const OleaccFunctions& m_functions;
};

struct Annotation {
    DWORD objectId;
    MSAAPROPID property;
    enum { Text, Number, Server } form;
    std::wstring text;
    LONG number = 0;
};

std::vector<Annotation> AnnotationsOf(HWND hwnd, const ControlDescription& d) {
    std::vector<Annotation> list;
    if (d.kind == ControlKind::Dialog) {
        if (!d.name.empty()) {
            list.push_back({static_cast<DWORD>(OBJID_WINDOW), PROPID_ACC_NAME, Annotation::Text, d.name});
            list.push_back({static_cast<DWORD>(OBJID_CLIENT), PROPID_ACC_NAME, Annotation::Text, d.name});
        }
        return list;
    }
    const DWORD client = static_cast<DWORD>(OBJID_CLIENT);
    if (!d.name.empty()) list.push_back({client, PROPID_ACC_NAME, Annotation::Text, d.name});
    if (d.isLink) {
        list.push_back({client, PROPID_ACC_ROLE, Annotation::Number, {}, RoleOf(hwnd, d)});
        list.push_back({client, PROPID_ACC_VALUE, Annotation::Text, d.linkTarget});
        list.push_back({client, PROPID_ACC_STATE, Annotation::Server, {}, 0});
    } else if (d.textIsValue) {
        list.push_back({client, PROPID_ACC_VALUE, Annotation::Server, {}, 0});
    }
    return list;
}

HRESULT Give(IAccPropServices* services, HWND hwnd, const Annotation& a, IAccPropServer* server) {
    switch (a.form) {
    case Annotation::Text: return services->SetHwndPropStr(hwnd, a.objectId, CHILDID_SELF, a.property, a.text.c_str());
    case Annotation::Number: {
        VARIANT number;
        SetEmpty(number);
        number.vt = VT_I4;
        number.lVal = a.number;
        return services->SetHwndProp(hwnd, a.objectId, CHILDID_SELF, a.property, number);
    }
    case Annotation::Server:
        return services->SetHwndPropServer(hwnd, a.objectId, CHILDID_SELF, &a.property, 1, server, ANNO_THIS);
    }
    return E_UNEXPECTED;
}

}  // namespace

void DynamicAnnotation::UseServices(IAccPropServices* services) {
    if (services) services->AddRef();
    if (g_services) g_services->Release();
    g_services = services;
    g_servicesGiven = services != nullptr;
    g_way = Way::NotChosen;
}

bool DynamicAnnotation::Annotate(HWND hwnd, const ControlDescription& description, const OleaccFunctions& functions) {
    if (g_way == Way::OwnObjects) return false;
    const std::vector<Annotation> annotations = AnnotationsOf(hwnd, description);
    // Nothing to give: the system's object is right as it stands, once the system is known to
    // take annotations at all.
    if (annotations.empty()) return g_way == Way::SystemObjects;
    IAccPropServices* services = Services(functions);
    if (!services) {
        g_way = Way::OwnObjects;
        return false;
    }
    IAccPropServer* server = nullptr;
    for (const Annotation& a : annotations) {
        if (a.form == Annotation::Server && !server) server = new WindowPropertyServer(hwnd, description, functions);
        const HRESULT given = Give(services, hwnd, a, server);
        if (FAILED(given)) {
            // The system's answer decides: "not implemented" holds for every window.
            if (given == E_NOTIMPL || g_way == Way::NotChosen) g_way = Way::OwnObjects;
            if (server) server->Release();
            Clear(hwnd, description);
            return false;
        }
    }
    if (server) server->Release();  // the services keep their own reference
    g_way = Way::SystemObjects;
    return true;
}

bool DynamicAnnotation::GiveNamesAgain(HWND hwnd, const ControlDescription& description) {
    if (!g_services || g_way != Way::SystemObjects) return false;
    bool given = true;
    for (const Annotation& a : AnnotationsOf(hwnd, description)) {
        // A name given again takes the place of the one before; the rest stays as given.
        if (IsEqualGUID(a.property, PROPID_ACC_NAME)) given = SUCCEEDED(Give(g_services, hwnd, a, nullptr)) && given;
    }
    return given;
}

void DynamicAnnotation::Clear(HWND hwnd, const ControlDescription& description) {
    if (!g_services || g_way == Way::OwnObjects) return;
    for (const Annotation& a : AnnotationsOf(hwnd, description)) {
        g_services->ClearHwndProps(hwnd, a.objectId, CHILDID_SELF, &a.property, 1);
    }
}

bool DynamicAnnotation::SystemObjectsAnswer() {
    return g_way == Way::SystemObjects;
}

bool DynamicAnnotation::OwnObjectsAnswer() {
    return g_way == Way::OwnObjects;
}
