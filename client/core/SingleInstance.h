#pragma once

// The one way a long-lived object is reached: the object registers itself as its class's
// Instance() when it is created and unregisters when it is destroyed. The composition root
// creates them in dependency order; tests build a fresh root per case.
template <typename T>
class SingleInstance
{
public:
    // The base pointer is cast to T only here, once the object is fully built.
    static T* Instance() { return static_cast<T*>(s_instance); }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() { s_instance = this; }
    ~SingleInstance()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline SingleInstance* s_instance = nullptr;
};
