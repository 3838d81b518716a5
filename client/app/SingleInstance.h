#pragma once

// The one way a long-lived object is reached: the object registers itself as its class's
// Instance() when it is created and unregisters when it is destroyed. The composition root
// creates them in dependency order; tests build a fresh root per case.
template <typename T>
class SingleInstance
{
public:
    static T* Instance() { return s_instance; }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() { s_instance = static_cast<T*>(this); }
    ~SingleInstance()
    {
        if (s_instance == static_cast<T*>(this))
            s_instance = nullptr;
    }

private:
    static inline T* s_instance = nullptr;
};
