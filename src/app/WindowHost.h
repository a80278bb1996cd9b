#pragma once
// The one shape in which the shell lends its services to a lower layer: a window's
// factory installs a host object in the layer's hook, and the window's release (or the
// main window's destructor) takes it back, unless another host has been installed
// since. Hooks are a getter and an installer that restores the layer's default on null.

template <class Interface, class Host>
void ReleaseHost(Interface& (*current)(), void (*install)(Interface*), const Host* host)
{
    if (&current() == host) install(nullptr);
}

// A window's host object, living for the program's run.
template <class Host, class Interface, Interface& (*Current)(), void (*Install)(Interface*)> class CWindowHost
{
public:
    void install() { Install(&m_host); }
    void release() { ReleaseHost(Current, Install, &m_host); }

private:
    Host m_host;
};
