#pragma once
// Start-up without a session bus. Qt's accessibility bridge asks for the
// desktop's session bus when the first window's first text is set; with no
// address in DBUS_SESSION_BUS_ADDRESS and no user bus socket
// ($XDG_RUNTIME_DIR/bus), libdbus then forks dbus-launch to start a bus of
// its own and the program waits for it, only for the bridge to find no
// screen reader on a bus that did not exist before. While this object lives
// the address names no bus, so the ask fails at once; the variable is put
// back as it was when it ends, so the programs this one starts (the browser)
// find the session as before. Make it around the bridge's first ask
// (QAccessible::isActive() after the application object): the bridge asks
// once.
namespace brovena {

class SinArranqueBusSesion {
public:
    SinArranqueBusSesion();
    ~SinArranqueBusSesion();
    SinArranqueBusSesion(const SinArranqueBusSesion&) = delete;
    SinArranqueBusSesion& operator=(const SinArranqueBusSesion&) = delete;
    // Whether the address was put in (there was no session bus to find).
    bool Activo() const { return activo_; }

private:
    bool activo_ = false;
};

} // namespace brovena
