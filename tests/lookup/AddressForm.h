#pragma once
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "win32/Win32Handle.h"
#include "lookup/WSocket.h"

// The test's own small window standing in for the main window: a domain-name field, the four
// address fields, and the Get IP address glue between them and the lookup component.
class AddressForm {
public:
    struct Completion {
        uint16_t error;
        std::string dnsResult;
        DWORD threadId;  // the thread the completion ran on
    };

    AddressForm();

    void Button3Click();  // looks up the domain-name field's text; errors escape
    void SetDomainName(const std::string& name);
    void SetAddressFields(const std::array<std::string, 4>& texts);
    std::array<std::string, 4> AddressFields() const;

    HWND Window() const { return window_.get(); }
    const std::vector<Completion>& Completions() const { return completions_; }

private:
    void WSocket1DnsLookupDone(TWSocket* sender, uint16_t error);

    UniqueHandle<HWND, DestroyWindow> window_;  // destroys the fields with it
    HWND domainName_;
    std::array<HWND, 4> addressFields_;
    TWSocket WSocket1;
    std::vector<Completion> completions_;
};
