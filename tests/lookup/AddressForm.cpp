/*
 * Runs a domain name lookup through real edit fields in a small window that is never shown.
 * Button3Click passes the name field's text to the socket, whose completion handler records the
 * outcome and then writes the address fields. Results reach the form only through that handler, so
 * the fields and the completions tell of a lookup only once it has run.
 */
#include "AddressForm.h"

#include <stdexcept>

#include "rules/ServerAddress.h"

namespace {

// The edit is a child window, so Windows destroys it with its parent and its handle needs no
// release of its own.
HWND CreateEdit(HWND parent, int x) {
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, x, 0, 40, 20, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (!edit) throw std::runtime_error("cannot create an edit field, error " + std::to_string(GetLastError()));
    return edit;
}

std::string WindowText(HWND window) {
    // The extra character is room for the terminating null, which the resize cuts off again: "10"
    // needs a buffer of 3 and comes back with length 2.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

AddressForm::AddressForm()
    : window_(CreateWindowExA(0, "STATIC", "Lookup test", WS_OVERLAPPED, 0, 0, 300, 60, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr)) {
    if (!window_.valid()) throw std::runtime_error("cannot create the test window, error " + std::to_string(GetLastError()));
    domainName_ = CreateEdit(window_.get(), 0);
    for (size_t k = 0; k < addressFields_.size(); ++k) addressFields_[k] = CreateEdit(window_.get(), 50 * static_cast<int>(k + 1));
    // The handler holds this form's address, so the form must stay in place while a lookup can
    // still complete.
    WSocket1.OnDnsLookupDone = [this](TWSocket* sender, uint16_t error) { WSocket1DnsLookupDone(sender, error); };
}

void AddressForm::Button3Click() { WSocket1.DnsLookup(WindowText(domainName_)); }

void AddressForm::WSocket1DnsLookupDone(TWSocket* sender, uint16_t error) {
    // Failed lookups are recorded too, and the thread ID shows which thread the handler ran on.
    completions_.push_back({error, sender->DnsResult(), GetCurrentThreadId()});
    SetAddressFields(AddressFieldsFromLookup(sender->DnsResult(), error).parts);
}

void AddressForm::SetDomainName(const std::string& name) { SetWindowTextA(domainName_, name.c_str()); }

void AddressForm::SetAddressFields(const std::array<std::string, 4>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) SetWindowTextA(addressFields_[k], texts[k].c_str());
}

std::array<std::string, 4> AddressForm::AddressFields() const {
    std::array<std::string, 4> texts;
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = WindowText(addressFields_[k]);
    return texts;
}
