package org.tazmel.probe;

// An activity that offers itself but none of the methods the game calls.
public class BareActivity {
    public static Object getObject() {
        return new BareActivity();
    }
}
